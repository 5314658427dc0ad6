#pragma once
// The dialogs open on screen, newest on top, and the pause reasons they and others hold.
//
// A dialog holds a `ModalStack::Entry` from when it opens until it goes (the entry leaves the stack when it
// is reset or destroyed, so a dialog that is destroyed by any path cannot stay counted). While dialogs are
// open the top one takes the touches: a press on an object of the same root (the same scene canvas) outside
// the top dialog reaches nobody, and closing the top dialog hands the touches back to the one under it.
// Objects under other roots (overlays drawn above, such as toasts or the persistent canvas) keep theirs. A
// dialog whose object is inactive neither takes nor blocks touches.
//
// Pause reasons are counted: a reason is held while any entry holds it, so closing one of two dialogs that
// pause a game keeps it paused.
//
//   modal_ = eng::ModalStack::get().push(gameObject(), "classic");
//   ...
//   modal_.reset();  // or let the component go
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace eng {

class GameObject;

class ModalStack {
  public:
    // One dialog's place on the stack, or one pause held without a dialog.
    class Entry {
      public:
        Entry() = default;
        ~Entry() { reset(); }
        Entry(Entry&& other) noexcept : id_(other.id_) { other.id_ = 0; }
        Entry& operator=(Entry&& other) noexcept;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        // Leaves the stack (and drops its pause reason); nothing when it is not on it.
        void reset();
        bool held() const { return id_ != 0; }
        // The dialog of this entry while it is alive; null for a pause or once it is gone.
        GameObject* dialog() const;

      private:
        friend class ModalStack;
        explicit Entry(std::uint64_t id) : id_(id) {}
        std::uint64_t id_ = 0;
    };

    static ModalStack& get();

    // Puts the dialog on top; `pauseReason` (may be empty) is held until the entry goes.
    [[nodiscard]] Entry push(GameObject& dialog, std::string pauseReason = {});
    // A pause held by no dialog (a page that pauses the game without being a dialog of the stack).
    [[nodiscard]] Entry holdPause(std::string reason);

    // The newest open dialog whose object is alive and active, or null.
    GameObject* top() const;
    // Dialogs on the stack whose objects are alive (active or not).
    int dialogs() const;
    // Entries holding `reason`.
    int holding(std::string_view reason) const;
    bool paused(std::string_view reason) const { return holding(reason) > 0; }
    // True when a touch on `target` may reach it (see above).
    bool takesInput(const GameObject& target) const;

    // Forgets every entry (a test's clean start); entries still held become inert.
    void clear();

  private:
    struct Slot {
        std::uint64_t id = 0;
        Handle<GameObject> dialog;  // empty for a pause held by no dialog
        bool hasDialog = false;
        std::string reason;
    };
    void remove(std::uint64_t id);
    const Slot* find(std::uint64_t id) const;
    Entry add(Slot slot);

    std::vector<Slot> slots_;
    std::uint64_t nextId_ = 1;
};

}  // namespace eng
