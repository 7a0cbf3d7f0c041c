/*
 * Registers a scene builder that creates a camera and a spinning emblem. The emblem's pixels are
 * computed in code, so the scene loads no image file, and each run of the builder makes a new
 * texture.
 */
#include "app/PlaceholderScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace quorapp {
namespace {

// Rotates its object slowly so a window shows that frames are running.
class Spin : public engine::Component {
public:
    void Update() override;
};

// Scaling by deltaTime ties the turn to elapsed time, not frame count: a 1/60 s frame adds 0.5.
void Spin::Update() { transform()->Rotate(30.f * engine::Time::deltaTime()); }

std::shared_ptr<engine::Sprite> MakeEmblem() {
    const int n = 128;
    engine::Image img(n, n, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The half-pixel shift measures from pixel centres: x runs from -63.5 to 63.5, so the
            // emblem is symmetric.
            float dx = x - n / 2.f + 0.5f, dy = y - n / 2.f + 0.5f;
            float r = std::sqrt(dx * dx + dy * dy);
            // The ring covers radii between 50 and 62 and is tested first, so the 12-pixel-wide
            // cross arms show only inside it. Other pixels keep the initial 0.
            if (r < n / 2.f - 2 && r > n / 2.f - 14)
                img.SetPixel(x, y, engine::Color{0.95f, 0.75f, 0.2f, 1}.ToRGBA32());
            else if (r < n / 2.f - 2 && (std::fabs(dx) < 6 || std::fabs(dy) < 6))
                img.SetPixel(x, y, engine::Color{0.8f, 0.2f, 0.2f, 1}.ToRGBA32());
        }
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(std::move(img), "emblem"));
}

}  // namespace

void RegisterPlaceholderScene() {
    engine::SceneManager::RegisterScene("Placeholder", [](engine::Scene&) {
        auto* camObj = engine::GameObject::Create("Main Camera");
        auto* cam = camObj->AddComponent<engine::Camera>();
        cam->orthographicSize = 1200;  // the 1080 x 2400 reference layout fills a portrait window
        cam->backgroundColor = {0.10f, 0.11f, 0.16f, 1};

        auto* emblem = engine::GameObject::Create("Emblem");
        auto* sr = emblem->AddComponent<engine::SpriteRenderer>();
        sr->sprite = MakeEmblem();
        sr->size = {480, 480};
        emblem->AddComponent<Spin>();
    });
}

}  // namespace quorapp
