#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eng/base/AffineTransform.h"
#include "eng/base/Ref.h"
#include "eng/base/Types.h"

namespace eng {

class Action;
class Node;
class Scene;

// Something that rides on a node and must hear about its life, such as a
// physics body. Owned (retained) by the node.
class NodeComponent : public Ref {
public:
    Node* getOwner() const { return m_owner; }

    // The hooks are empty: a component overrides those of the moments it
    // cares about.
    // Put on or taken off its owner.
    virtual void onAttach() {}
    virtual void onDetach() {}
    // The owner entered or left the running scene.
    virtual void onEnter() {}
    virtual void onExit() {}
    // The owner's position, rotation or scale was set by code or by an action.
    virtual void onTransformChanged() {}
    // The owner is being cleaned up (removed with cleanup or destroyed).
    virtual void onCleanup() {}

private:
    friend class Node;
    Node* m_owner = nullptr;
};

// The scene-graph node. Placed by its anchor point in the parent's content box
// (origin bottom-left, y up); rotation in degrees, clockwise positive. Children
// are kept in z order, ties in order of insertion.
class Node : public Ref {
public:
    Node();
    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- hierarchy
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getParent() const { return m_parent; }
    // Sorted by z, then insertion.
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    bool isAncestorOf(const Node* other) const;

    // Removing with cleanup stops the actions, schedules, listeners and
    // components of the node and of all its descendants.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }

    // --- properties
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return m_anchorPoint; }

    virtual void setContentSize(Size size);
    Size getContentSize() const { return m_contentSize; }

    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The uniform scale; when X and Y differ this is X.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    // When on, the renderer multiplies this node's opacity into its children's.
    void setCascadeOpacityEnabled(bool on) { m_cascadeOpacity = on; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }

    virtual void setColor(Color3B color) { m_color = color; }
    Color3B getColor() const { return m_color; }

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& getName() const { return m_name; }

    // Any copyable value owned by the node (a text, an id...).
    void setUserData(std::any data) { m_userData = std::move(data); }
    template <class T> T* getUserData() { return std::any_cast<T>(&m_userData); }
    bool hasUserData() const { return m_userData.has_value(); }
    // An engine object the node keeps alive (retained).
    void setUserObject(Ref* object) { m_userObject = object; }
    Ref* getUserObject() const { return m_userObject.get(); }

    // Children drawn and hit only inside this node's box (list views).
    void setClippingToBounds(bool clip) { m_clipToBounds = clip; }
    bool isClippingToBounds() const { return m_clipToBounds; }

    // --- transforms
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The node's box (0, 0, content size) in the parent's coordinates.
    Rect getBoundingBox() const;
    // The node's box in world coordinates.
    Rect getWorldBoundingBox() const;
    // True when the world point lies in (0, 0, content size) of this node and
    // inside every clipping ancestor.
    bool hitTest(Vec2 worldPoint) const;

    // --- running state
    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions, schedules and listeners of this node and its descendants.
    virtual void cleanup();
    Scene* getScene() const;

    // --- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- schedules: callbacks on the main thread while the node is running.
    // The first call comes one interval after scheduling; an interval of 0
    // calls every frame. Scheduling a key that is already scheduled replaces
    // it. `repeat` is the number of calls after the first (-1: forever).
    using ScheduleCallback = std::function<void(float)>;
    void schedule(ScheduleCallback callback, float interval, const std::string& key);
    void schedule(ScheduleCallback callback, float interval, int repeat, float delay, const std::string& key);
    void scheduleOnce(ScheduleCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // --- components
    void addComponent(NodeComponent* component);
    void removeComponent(NodeComponent* component);
    template <class T> T* getComponent() const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    // --- introspection for tests and logs
    // The text this node shows, if it is a text node.
    virtual std::optional<std::string> getDisplayedText() const { return std::nullopt; }
    // Short type name for dumps ("Node", "Sprite", "Label"...).
    virtual const char* getTypeName() const { return "Node"; }
    // Order of insertion among siblings (ties of z break on it).
    std::uint64_t getOrderOfArrival() const { return m_orderOfArrival; }

protected:
    // Called when position, rotation or scale change, for components.
    void transformChanged();
    // Called by a subclass when the content should be re-laid out; a plain
    // node has nothing to lay out.
    virtual void onContentSizeChanged() {}

private:
    friend class Director;
    friend class TransitionFade;

    void insertChild(Node* child, int z);
    void sortChildren() const;
    void detachChild(Node* child, bool cleanup, bool callExit);

    Node* m_parent = nullptr;
    mutable std::vector<Node*> m_children;
    mutable bool m_childrenDirty = false;
    std::uint64_t m_orderOfArrival = 0;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;
    bool m_visible = true;
    bool m_cascadeOpacity = false;
    bool m_clipToBounds = false;
    bool m_running = false;
    std::uint8_t m_opacity = 255;
    Color3B m_color;
    int m_localZOrder = 0;
    int m_tag = -1;
    std::string m_name;
    std::any m_userData;
    RefPtr<Ref> m_userObject;
    std::vector<RefPtr<NodeComponent>> m_components;
};

// Tag of a node that has none set.
inline constexpr int kInvalidTag = -1;

} // namespace eng
