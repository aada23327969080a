#pragma once
// Every window of the program is owned here, and every closing passes
// through here.
//
// A window is "loaded" from its creation until it closes; closing destroys
// it (later, from the event loop), so the next showing starts from its design
// values. Windows never delete themselves and nothing else deletes them.
//
// The closing cascades are decided in one place, closing(). What a closing
// sets off depends on who closed the window:
//  - the user (close box, window menu): the welcome, options and quiz windows
//    take every other window with them and the program ends;
//  - the program, as a step from window to window ("Start the Quiz" closing
//    the welcome window, the welcome window's load closing the quiz window at
//    the end of a quiz): only what that step names closes.
// close_by_program() marks a closing as the program's own; any other closing
// is the user's. Most crashes of programs like this one come from a handler
// that reaches a window another closing has already destroyed, so handlers
// look windows up here (find) instead of keeping pointers of their own.
//
// A click or key that reaches a window which is hidden (or unloaded, which
// hides it) is dropped here, once for every window: the window system may
// still deliver a quick second press to the window the first one hid. So is
// a held key's repetition where it would press a button: a held key is one
// press.

#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

enum class window_id { welcome, options, quiz, answer, exhibit, diagram, about };

class window_registry {
public:
    static window_registry &instance();

    // The loaded window, or nullptr.
    QWidget *find(window_id id) const;
    template <class W> W *find_as(window_id id) const { return static_cast<W *>(find(id)); }
    bool any_loaded() const;

    // A window registers itself when it is created (loaded).
    void loaded(window_id id, QWidget *window);

    // The program's own closing of a window, if it is loaded.
    void close_by_program(window_id id);
    // "Start the Quiz" closing the welcome window: the program runs on.
    void close_welcome_for_quiz();

    // Called from every window's closeEvent; runs the cascade and unloads the window.
    void closing(window_id id);

    // "Exit": every window goes at once and no close handler runs.
    void end_program();
    // True once the program has ended (Exit, or the last window closed).
    bool ended() const { return ended_; }

    // The program proper quits its event loop when it ends; tests, which
    // run without one, leave this off and look at ended().
    void set_quit_when_ended(bool on) { quit_when_ended_ = on; }

    // Deletes every window still alive, loaded or waiting for deletion, and
    // makes the registry ready for a fresh start.
    void destroy_all();

    // Closed windows kept until their deletion; the deleted ones are
    // dropped at the next closing.
    std::size_t waiting_for_deletion() const { return unloading_.size(); }

private:
    window_registry() = default;
    void unload(window_id id);
    void check_end();

    std::array<QPointer<QWidget>, 7> windows_{};
    std::vector<QPointer<QWidget>> unloading_;
    int program_closes_ = 0;
    bool starting_quiz_ = false;
    bool ended_ = false;
    bool quit_when_ended_ = false;
};
