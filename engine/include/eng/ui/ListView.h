#pragma once

#include <functional>
#include <vector>

#include "eng/base/Ref.h"
#include "eng/base/Types.h"
#include "eng/ui/Widget.h"

namespace eng::ui {

// A vertical list: items stacked from the top edge down, in order, with
// `itemsMargin` between neighbours, each centred across the list. Placed by
// its bottom-left corner. The items ride on an inner container at least as
// tall as the list (and as its items); a drag moves it up and down within
// its bounds, and only what lies inside the list's box is drawn or hit.
//
// A touch that begins on an item selects it: the selected index becomes the
// item's, and the handler hears SelectionStart. When that touch ends on the
// same item without having turned into a scroll the handler hears
// SelectionEnd. A drag of more than kScrollThreshold points is a scroll.
class ListView : public Widget {
public:
    enum class EventType { SelectionStart = 0, SelectionEnd = 1 };
    using EventHandler = std::function<void(ListView* list, EventType type)>;

    static constexpr float kScrollThreshold = 10.f;

    static ListView* create();
    bool init() override;
    ~ListView() override;

    // --- items (any node; list rows are usually buttons)
    void pushBackItem(Node* item);
    // At `index` (0 = top); past the end appends.
    void insertItem(Node* item, long index);
    void removeItem(long index);
    void removeLastItem();
    void removeAllItems();
    // nullptr out of range.
    Node* getItem(long index) const;
    const std::vector<Node*>& getItems() const { return m_items; }
    long getItemCount() const { return static_cast<long>(m_items.size()); }
    // -1 when the node is not an item of this list.
    long getIndex(const Node* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return m_margin; }

    // --- selection
    void setEventHandler(EventHandler handler) { m_handler = std::move(handler); }
    // The item the last selection began on; -1 before any (or once it was removed).
    long getSelectedIndex() const { return m_selected; }
    Node* getSelectedItem() const { return getItem(m_selected); }

    // --- inner container and scrolling
    // The container never gets smaller than the list or than its items need.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    // How far the content is scrolled down from its top: 0 shows the first
    // item at the top, the largest value shows the bottom of the container.
    float getScrollOffset() const { return m_offset; }
    float getMaxScrollOffset() const;
    // Lays the items out again (after an item changed size).
    void doLayout();

    void setContentSize(Size size) override;
    // Removes the items too (the list itself stays usable).
    void removeAllChildrenWithCleanup(bool cleanup) override;
    const char* getTypeName() const override { return "ListView"; }

protected:
    bool interceptTouch(TouchPhase phase, Widget* sender, Touch* touch) override;

private:
    friend class ListItemContainer;

    // An item left the container (removed here or straight from its parent).
    void itemLeft(Node* item);
    // The item holding `node` (itself or an ancestor under the container), or -1.
    long itemIndexOf(const Node* node) const;
    long itemIndexAt(Vec2 worldPoint) const;
    bool handleTouch(TouchPhase phase, Touch* touch, Node* item, Widget* sender);
    void placeContainer();
    void emit(EventType type);

    RefPtr<Node> m_container;
    std::vector<Node*> m_items; // also children of the container, which owns them
    float m_margin = 0.f;
    Size m_requestedInner;
    float m_contentHeight = 0.f;
    float m_offset = 0.f;
    long m_selected = -1;
    EventHandler m_handler;

    // The touch being followed.
    int m_touchId = -1;
    RefPtr<Node> m_touchItem;
    float m_touchStartOffset = 0.f;
    bool m_scrolling = false;
    RefPtr<Widget> m_pressedWidget;
};

} // namespace eng::ui
