/*
 * Stacks items from top to bottom in an inner container and scrolls it under a touch. The
 * container holds the nodes, while m_items keeps their order; a removal goes through the
 * container, which reports back to itemLeft() so that both stay in step. Changes to items, margin
 * or size run doLayout(), which ends in placeContainer() to clamp and apply the scroll offset.
 * Touches on the list or on widgets inside it arrive at interceptTouch(), and handleTouch()
 * decides between a tap and a scroll.
 */
#include "eng/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "eng/base/Log.h"
#include "eng/input/Touch.h"

namespace eng::ui {

// The inner container. It tells the list when an item leaves it, whichever
// way it is removed, so the list never keeps a pointer to a node it no
// longer holds.
class ListItemContainer : public Node {
public:
    static ListItemContainer* create(ListView* list) {
        auto* c = createAutoreleased<ListItemContainer>();
        if (c) c->m_list = list;
        return c;
    }
    void removeChild(Node* child, bool cleanup) override {
        if (!child || child->getParent() != this) return;
        // The base class may drop the last reference, yet itemLeft() still needs the pointer to
        // find the entry in m_items.
        RefPtr<Node> keep(child);
        Node::removeChild(child, cleanup);
        if (m_list) m_list->itemLeft(child);
    }
    void removeAllChildrenWithCleanup(bool cleanup) override {
        const std::vector<Node*>& children = getChildren();
        // Each removal changes the child list, so the loop walks a copy. Going through
        // removeChild() is what lets the list hear of each item.
        std::vector<RefPtr<Node>> held(children.begin(), children.end());
        for (auto& child : held) removeChild(child.get(), cleanup);
    }
    const char* getTypeName() const override { return "ListContainer"; }

private:
    friend class ListView;
    ListView* m_list = nullptr;
};

ListView* ListView::create() { return createAutoreleased<ListView>(); }

ListView::~ListView() {
    // Someone else may still hold the container, which must not report to a list that is gone.
    if (m_container) static_cast<ListItemContainer*>(m_container.get())->m_list = nullptr;
}

bool ListView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0, 0));
    setClippingToBounds(true);
    ListItemContainer* container = ListItemContainer::create(this);
    if (!container) return false;
    m_container = container;
    Node::addChild(container, 0);
    doLayout();
    return true;
}

// --- items

void ListView::pushBackItem(Node* item) { insertItem(item, getItemCount()); }

void ListView::insertItem(Node* item, long index) {
    if (!item) {
        log("ListView: null item");
        return;
    }
    if (item->getParent()) {
        log("ListView: the item already has a parent");
        return;
    }
    // An index out of range is moved to the nearest end: -3 inserts at the front, 99 in a list of
    // four appends.
    index = std::clamp(index, 0L, getItemCount());
    m_container->addChild(item);
    m_items.insert(m_items.begin() + index, item);
    // Keeps the selection on the same item: with item 2 selected, an insertion at 1 makes it 3.
    // The value -1, for no selection, is never changed here.
    if (m_selected >= index) ++m_selected;
    doLayout();
}

void ListView::removeItem(long index) {
    // m_items isn't touched here; the container's removeChild() calls itemLeft(), which does that.
    // An index out of range, such as the -1 that removeLastItem() passes for an empty list, does
    // nothing.
    if (Node* item = getItem(index)) m_container->removeChild(item, true);
}

void ListView::removeLastItem() { removeItem(getItemCount() - 1); }

void ListView::removeAllItems() { m_container->removeAllChildrenWithCleanup(true); }

// Empties the container but leaves it in place, since the item methods use m_container without a
// test and only init() creates it.
void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    m_container->removeAllChildrenWithCleanup(cleanup);
    for (Node* child : std::vector<Node*>(getChildren()))
        if (child != m_container.get()) Node::removeChild(child, cleanup);
}

void ListView::itemLeft(Node* item) {
    const long index = getIndex(item);
    if (index < 0) return;
    m_items.erase(m_items.begin() + index);
    // With item 3 selected, removing item 1 moves the selection to 2, and removing item 3 itself
    // clears it to -1.
    if (m_selected == index)
        m_selected = -1;
    else if (m_selected > index)
        --m_selected;
    // Without its start item, the running touch can no longer end as a tap.
    if (m_touchItem.get() == item) m_touchItem.reset();
    doLayout();
}

Node* ListView::getItem(long index) const {
    if (index < 0 || index >= getItemCount()) return nullptr;
    return m_items[static_cast<std::size_t>(index)];
}

long ListView::getIndex(const Node* item) const {
    const auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : static_cast<long>(it - m_items.begin());
}

void ListView::setItemsMargin(float margin) {
    m_margin = margin;
    doLayout();
}

// --- layout

void ListView::setContentSize(Size size) {
    Widget::setContentSize(size);
    if (m_container) doLayout();
}

void ListView::setInnerContainerSize(Size size) {
    m_requestedInner = size;
    doLayout();
}

// The inner area is never smaller than the view. A view 300 high with 320 of content gives 320 and
// a scroll range of 20; with 120 of content it gives 300 and no scrolling.
Size ListView::getInnerContainerSize() const {
    const Size view = getContentSize();
    return {std::max(view.width, m_requestedInner.width),
            std::max({view.height, m_requestedInner.height, m_contentHeight})};
}

float ListView::getMaxScrollOffset() const {
    return std::max(0.f, getInnerContainerSize().height - getContentSize().height);
}

void ListView::doLayout() {
    if (!m_container) return;
    float total = 0.f;
    // A negative scale mirrors an item but it still takes up its height, hence fabs. Hidden items
    // keep their place too. Three items of 100 with a margin of 10 make 320, as the margin counts
    // only between items.
    for (const Node* item : m_items) total += item->getContentSize().height * std::fabs(item->getScaleY());
    if (m_items.size() > 1) total += m_margin * static_cast<float>(m_items.size() - 1);
    m_contentHeight = total;

    // Depends on m_contentHeight, so it has to follow the sum above.
    const Size inner = getInnerContainerSize();
    m_container->setContentSize(inner);
    float top = inner.height;
    for (Node* item : m_items) {
        const float w = item->getContentSize().width * std::fabs(item->getScaleX());
        const float h = item->getContentSize().height * std::fabs(item->getScaleY());
        const Vec2 anchor = item->getAnchorPoint();
        // Cancels out the item's anchor, so that its box is centred across the list and its upper
        // edge lies at top. With top at 320, a height of 100 and an anchor of 0.5, y is 270.
        item->setPosition(inner.width / 2 + (anchor.x - 0.5f) * w, top - h + anchor.y * h);
        top -= h + m_margin;
    }
    placeContainer();
}

void ListView::placeContainer() {
    // Offset 0 shows the start of the list. With a view of 300 and an inner height of 320, the
    // container then sits at -20, and at the full offset of 20 it sits at 0. Clamping here also
    // pulls the offset back when items are removed.
    m_offset = std::clamp(m_offset, 0.f, getMaxScrollOffset());
    const Size inner = getInnerContainerSize();
    m_container->setPosition(0, getContentSize().height - inner.height + m_offset);
}

// --- touches

long ListView::itemIndexOf(const Node* node) const {
    while (node && node->getParent() != m_container.get()) node = node->getParent();
    // The walk stops at the container's direct child, so a button nested deep in an item gives
    // that item's index. A node outside the container ends as null.
    return node ? getIndex(node) : -1;
}

long ListView::itemIndexAt(Vec2 worldPoint) const {
    // Items scrolled out of view still have a position, so a point outside the list must be
    // refused first.
    if (!hitTest(worldPoint)) return -1;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->isVisible() && m_items[i]->hitTest(worldPoint)) return static_cast<long>(i);
    return -1;
}

bool ListView::interceptTouch(TouchPhase phase, Widget* sender, Touch* touch) {
    if (!isTouchEnabled()) return Widget::interceptTouch(phase, sender, touch);
    RefPtr<ListView> keep(this);
    Node* item = nullptr;
    // Only the start of a touch needs the item; handleTouch() doesn't use it in the other phases.
    if (phase == TouchPhase::Began)
        item = getItem(sender == this ? itemIndexAt(touch->getLocation()) : itemIndexOf(sender));
    return handleTouch(phase, touch, item, sender);
}

bool ListView::handleTouch(TouchPhase phase, Touch* touch, Node* item, Widget* sender) {
    switch (phase) {
    case TouchPhase::Began: {
        // A new touch takes over from one whose end never came (its widget
        // left the screen, say), so the list can never be stuck.
        if (m_pressedWidget && m_touchId != touch->getId()) m_pressedWidget->cancelPress();
        m_touchId = touch->getId();
        m_touchItem = item;
        m_touchStartOffset = m_offset;
        m_scrolling = false;
        m_pressedWidget = sender == this ? nullptr : sender;
        if (item) {
            m_selected = getIndex(item);
            emit(EventType::SelectionStart);
        }
        // Read after emit(), because the handler may have taken the list out of the scene.
        return isRunning();
    }
    case TouchPhase::Moved: {
        if (touch->getId() != m_touchId) return true;
        const Vec2 from = convertToNodeSpace(touch->getStartLocation());
        const Vec2 to = convertToNodeSpace(touch->getLocation());
        // Once begun, scrolling lasts until the touch ends, even if the finger returns to its
        // start. Cancelling the widget's press keeps a drag from also counting as a press on it.
        if (!m_scrolling && from.distance(to) > kScrollThreshold) {
            m_scrolling = true;
            if (m_pressedWidget) m_pressedWidget->cancelPress();
        }
        if (m_scrolling) {
            // Measured from the start of the touch, in the list's own space, which doesn't move
            // with the container. A start offset of 40 and a finger 30 higher give 70.
            m_offset = m_touchStartOffset + (to.y - from.y);
            placeContainer();
        }
        return true;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: {
        if (touch->getId() != m_touchId) return true;
        // The touch state is cleared before emit(), so the handler finds the list ready for a new
        // touch. The local reference keeps the item alive meanwhile.
        RefPtr<Node> started = std::move(m_touchItem);
        const bool tap = phase == TouchPhase::Ended && !m_scrolling;
        m_touchId = -1;
        m_scrolling = false;
        m_pressedWidget.reset();
        // A tap counts only if the finger is lifted over the item it started on.
        if (tap && started && getItem(itemIndexAt(touch->getLocation())) == started.get()) {
            m_selected = getIndex(started.get());
            emit(EventType::SelectionEnd);
        }
        return true;
    }
    }
    return true;
}

void ListView::emit(EventType type) {
    if (!m_handler) return;
    auto handler = m_handler; // the handler may replace itself or remove the list
    handler(this, type);
}

} // namespace eng::ui
