// The interfaces of automatic layout: elements that report sizes and controllers that set them.
//
// A component that knows how big it wants to be (an image, a text, a layout group) implements
// ILayoutElement; layout groups and content size fitters implement ILayoutController and place or
// size rect transforms from those reports. LayoutRebuilder runs the passes: horizontal inputs
// bottom-up, horizontal sizes top-down, then the same vertically. A negative size means "no opinion".
#pragma once

namespace engine::ui {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up before sizes along that axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // Among several elements on one object the highest priority wins (a LayoutElement overrides with 1).
    virtual int layoutPriority() const { return 0; }
};

// Sets the size or position of rect transforms, called top-down after the inputs were calculated.
class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that places its children (layout groups).
class ILayoutGroup : public ILayoutController {};

// A controller that sizes its own object (content size fitters); runs before the object's groups.
class ILayoutSelfController : public ILayoutController {};

// An element that layout groups leave out when it says so.
class ILayoutIgnorer {
  public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
