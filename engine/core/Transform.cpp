/*
 * Works out where an object sits by walking up the parent chain on each call; no result is cached,
 * so a change to an ancestor shows at the next read. A plain transform stores its local position,
 * while a rect transform stores an offset from a reference point inside the parent's rect, which
 * may itself depend on the rect above it. The tree is held by the owning GameObjects, and the
 * hierarchy methods go through them. World setters convert to local values using the ancestors'
 * current placement, so ancestors must be placed first.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Transform::MakeRect() {
    if (rect_) return;
    Vector3 lp = localPosition();
    // The position was read through the plain branch; once the flag is set, writing it back solves
    // anchored_ for the same spot.
    rect_ = true;
    set_localPosition(lp);
}

// ---- Hierarchy ----

Transform* Transform::parent() const {
    return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

int Transform::childCount() const {
    return owner_->childCount();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= owner_->childCount()) {
        Log::Error("Transform::GetChild: index " + std::to_string(index) + " out of range on \"" +
                   owner_->name() + "\"");
        return nullptr;
    }
    return &owner_->GetChild(index)->transform_;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        const GameObject* o = at->owner_;
        // A child slot can hold null, hence the test of c before its name is read. The first match
        // in sibling order wins.
        for (size_t i = static_cast<size_t>(o->childBegin_); i < o->children_.size(); ++i)
            if (const GameObject* c = o->children_[i].get(); c && c->name() == part) {
                next = &c->transform_;
                break;
            }
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path never leaves this object and gives nullptr, not the object itself.
    return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::GetSiblingIndex() const {
    return owner_->SiblingIndex();
}

void Transform::SetSiblingIndex(int index) {
    owner_->MoveToSiblingIndex(index);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
    SetSiblingIndex(owner_->SiblingCount() - 1);
}

// A transform counts as its own child here, which is how SetParent also refuses to put an object
// under itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent()) t = t->parent();
    return t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: \"" + owner_->name() + "\" cannot become a child of its own descendant");
        return;
    }
    // World values must be read while the old parent is still attached, because they are computed
    // through it.
    Vector3 worldPos;
    float worldRot = 0;
    Vector3 worldScale;
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    bool wasActive = owner_->activeInHierarchy();
    Scene* scene = owner_->scene();
    auto self = owner_->DetachFromOwner();
    // Ownership is released here and wrapped again in the AttachTo argument, leaving a plain
    // pointer to make the call on. An early return in between would leak the object.
    GameObject* obj = self.release();
    if (newParent) {
        obj->AttachTo(newParent->owner_, nullptr, -1, std::unique_ptr<GameObject>(obj));
    } else {
        if (!scene) scene = &World::current()->activeScene();
        obj->AttachTo(nullptr, scene, -1, std::unique_ptr<GameObject>(obj));
    }
    if (worldPositionStays) {
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // World scale 2 under a parent of scale 4 becomes local 0.5. A parent scale of 0 yields 0,
        // so the world scale is lost on that axis.
        auto div = [](float a, float b) { return b != 0 ? a / b : 0.f; };
        scale_ = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                  div(worldScale.z, parentScale.z)};
        set_rotation(worldRot);
        set_position(worldPos);
    }
    bool nowActive = owner_->activeInHierarchy();
    if (wasActive != nowActive) owner_->PropagateActivation(nowActive);
}

// ---- Rect helpers ----

Rect Transform::parentRect() const {
    Transform* p = parent();
    // With an empty rect the anchors have no effect: the reference point is the origin and the
    // size is sizeDelta_ alone.
    if (!p || !p->rect_) return {};
    return p->rect();
}

// Finds the point between the two anchors that the pivot selects. For a parent rect from x -100 to
// 100, anchors 0.25 and 0.75 lie at -50 and 50, and pivot 0.5 gives 0.
Vector2 Transform::anchorReference(const Rect& pr) const {
    Vector2 aMin{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    Vector2 aMax{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    return {aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y};
}

Rect Transform::rect() const {
    if (!rect_) return {};
    Rect pr = parentRect();
    // In a parent 200 wide, anchors 0 and 1 with a size delta of -20 give a width of 180.
    Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 Transform::offsetMin() const {
    return anchored_ - Vector2::Scale(sizeDelta_, pivot_);
}
Vector2 Transform::offsetMax() const {
    return anchored_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Keeps the opposite corner fixed. With size 100, pivot 0.5 and the corner moved by 10, the size
// becomes 90 and anchored_ shifts by 5, so the maximum stays at 50.
void Transform::set_offsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchored_ += Vector2::Scale(offset, Vector2::one() - pivot_);
}

void Transform::set_offsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchored_ += Vector2::Scale(offset, pivot_);
}

// Solves the size formula of rect() for sizeDelta_. If the anchors are apart, a later change of
// the parent's size alters the result again.
void Transform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = parentRect();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
}

void Transform::StretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchored_ = {0, 0};
}

std::array<Vector3, 4> Transform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> Transform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    Matrix2D m = localToWorldMatrix();
    for (auto& p : c) {
        Vector2 w = m.MultiplyPoint(p.xy());
        p = {w.x, w.y, 0};
    }
    return c;
}

// ---- Placement ----

Vector3 Transform::localPosition() const {
    if (!rect_) return {position_.x, position_.y, z_};
    Vector2 p = anchorReference(parentRect()) + anchored_;
    return {p.x, p.y, z_};
}

void Transform::set_localPosition(Vector3 p) {
    z_ = p.z;
    if (!rect_) {
        position_ = p.xy();
        return;
    }
    // Inverse of localPosition() for the present anchors, pivot and parent rect; changing those
    // afterwards moves the object.
    anchored_ = p.xy() - anchorReference(parentRect());
}

Matrix2D Transform::localMatrix() const {
    return Matrix2D::TRS(localPosition().xy(), rotation_, {scale_.x, scale_.y});
}

Matrix2D Transform::localToWorldMatrix() const {
    Matrix2D m = localMatrix();
    // Each parent's matrix goes on the left, so a point passes through the object's own matrix
    // first and the root's last.
    for (const Transform* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
    return m;
}

Vector3 Transform::position() const {
    Vector2 p = localToWorldMatrix().MultiplyPoint({0, 0});
    // Depth is the object's own z_ and is not accumulated from parents; set_position likewise
    // stores it unconverted.
    return {p.x, p.y, z_};
}

void Transform::set_position(Vector3 p) {
    Transform* par = parent();
    Vector2 local = par ? par->InverseTransformPoint(p.xy()) : p.xy();
    set_localPosition({local.x, local.y, p.z});
}

// Angles are summed without wrapping, so 350 under 20 gives 370, and scale is ignored.
float Transform::rotation() const {
    float r = rotation_;
    for (const Transform* p = parent(); p; p = p->parent()) r += p->rotation_;
    return r;
}

void Transform::set_rotation(float degrees) {
    Transform* par = parent();
    rotation_ = degrees - (par ? par->rotation() : 0.f);
}

// Multiplies axis by axis without regard to rotation, so it can differ from the full matrix when a
// rotated child has an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = scale_;
    for (const Transform* p = parent(); p; p = p->parent())
        s = {s.x * p->scale_.x, s.y * p->scale_.y, s.z * p->scale_.z};
    return s;
}

Vector2 Transform::up() const {
    return Vector2{0, 1}.Rotated(rotation());
}
Vector2 Transform::right() const {
    return Vector2{1, 0}.Rotated(rotation());
}

void Transform::set_up(Vector2 d) {
    // A direction this close to zero has no usable angle, so the rotation is left as it was.
    if (d.sqrMagnitude() <= 1e-10f) return;
    // The angle is measured from the x axis while up lies at 90 degrees: (0, 1) gives 0 and (1, 0)
    // gives -90.
    set_rotation(std::atan2(d.y, d.x) * mathf::Rad2Deg - 90.f);
}

void Transform::set_right(Vector2 d) {
    if (d.sqrMagnitude() <= 1e-10f) return;
    set_rotation(std::atan2(d.y, d.x) * mathf::Rad2Deg);
}

}  // namespace engine
