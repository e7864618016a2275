#pragma once

namespace eng::ui {

class EditBox;

// What an edit box tells the object in charge of it. When the delegate is
// also an engine object (a screen), the box holds it weakly and stops
// calling it once it is gone; any other delegate must outlive the box or be
// unset first (a box that leaves the screen reports the end of its editing).
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    // The focus changes are empty by default: a delegate that only wants the
    // return key overrides nothing else.
    // The box took the focus (a tap on it): typed text goes to it now.
    virtual void editBoxEditingDidBegin(EditBox*) {}
    // The box lost the focus (the return key, a tap elsewhere, hidden, gone from the screen).
    virtual void editBoxEditingDidEnd(EditBox*) {}
    // The return key was pressed while the box had the focus.
    virtual void editBoxReturn(EditBox* box) = 0;
};

} // namespace eng::ui
