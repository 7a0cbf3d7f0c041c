// Placement of a game object in its parent: position, z rotation and scale, and for UI objects the
// rect transform (anchors, pivot, anchored position, size delta) resolved against the parent's rect.
//
// Every GameObject owns exactly one Transform (transform()). A UI object's transform is a rect
// transform (isRect()); RectTransform is the same class. For rect transforms the anchored position is
// the stored truth and the local position is derived from it and the parent's rect, so a parent that
// changes size moves and stretches its children the way a portrait UI layout expects.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    explicit Transform(GameObject* owner, bool rect) : owner_(owner), rect_(rect) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }
    bool isRect() const { return rect_; }
    // Turns a plain transform into a rect transform (keeping the local position).
    void MakeRect();

    // ---- Hierarchy ----
    Transform* parent() const;
    // Moves under `parent` (nullptr: a root of the object's scene). With worldPositionStays the world
    // placement is kept; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/' ("Panel_Actor/Panel_Player").
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root();

    // ---- Local placement ----
    Vector3 localPosition() const;
    void set_localPosition(Vector3 p);
    // Rotation about the z axis in degrees (counter-clockwise).
    float localRotation() const { return rotation_; }
    void set_localRotation(float degrees) { rotation_ = degrees; }
    Vector3 localEulerAngles() const { return {0, 0, rotation_}; }
    void set_localEulerAngles(Vector3 e) { rotation_ = e.z; }
    Vector3 localScale() const { return scale_; }
    void set_localScale(Vector3 s) { scale_ = s; }
    void Rotate(float degreesZ) { rotation_ += degreesZ; }

    // ---- World placement ----
    Vector3 position() const;
    void set_position(Vector3 p);
    float rotation() const;  // world z rotation in degrees
    void set_rotation(float degrees);
    Vector3 lossyScale() const;
    // World direction of the local y and x axes.
    Vector2 up() const;
    Vector2 right() const;
    // Turns the object so that its local y axis points along `direction` (world).
    void set_up(Vector2 direction);
    void set_right(Vector2 direction);
    Matrix2D localMatrix() const;
    Matrix2D localToWorldMatrix() const;
    Matrix2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return worldToLocalMatrix().MultiplyPoint(world); }

    // ---- Rect transform (meaningful when isRect()) ----
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchored_; }
    Vector3 anchoredPosition3D() const { return {anchored_.x, anchored_.y, z_}; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_anchorMin(Vector2 v) { anchorMin_ = v; }
    void set_anchorMax(Vector2 v) { anchorMax_ = v; }
    void set_pivot(Vector2 v) { pivot_ = v; }
    void set_anchoredPosition(Vector2 v) { anchored_ = v; }
    void set_anchoredPosition3D(Vector3 v) {
        anchored_ = {v.x, v.y};
        z_ = v.z;
    }
    void set_sizeDelta(Vector2 v) { sizeDelta_ = v; }
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void set_offsetMin(Vector2 v);
    void set_offsetMax(Vector2 v);
    // The rectangle in this object's own space (its pivot at the origin).
    Rect rect() const;
    // Sets the size along one axis while keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // Stretches to fill the parent: anchors (0,0)-(1,1), offsets zero.
    void StretchToParent();

  private:
    // The parent's rect in the parent's space; empty when the parent is not a rect transform.
    Rect parentRect() const;
    Vector2 anchorReference(const Rect& parentRect) const;

    // What the local matrix reads comes first (placement passes over many objects read these).
    GameObject* owner_;
    bool rect_;
    float z_ = 0;
    float rotation_ = 0;
    Vector3 scale_{1, 1, 1};
    Vector2 position_;  // local position of plain transforms
    Vector2 anchored_;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

using RectTransform = Transform;

}  // namespace engine
