#pragma once
// Runs a test script against the app headless (see DebugScript for the format), one command at a
// time, stepping the frame loop's fixed clock. Off unless the command line asks for a script.
//
//   wait SECONDS            run frames for that much game time
//   frames N                run N frames
//   tap NAME                press and lift at the centre of the first active object of that
//                           name or path ("Canvas/Menu/Start")
//   press NAME / release    the two halves of a tap
//   double-tap NAME         two taps (two fingers) at the object's centre within one frame
//   stroke x1,y1 x2,y2 ...  a finger through canvas points, one point per frame
//   drag NAME dx,dy         a finger from the object's centre moved by (dx, dy) canvas units,
//                           20 a frame, lifted at once (lists glide on after it)
//   wheel NAME NOTCHES      the mouse over the object's centre and its wheel turned NOTCHES
//                           (negative: towards the user, down a list)
//   expect-scroll NAME Y    the list on that object has its content moved up by Y (±0.5)
//   key back                press and release the back key
//   shot FILE.png           write the frame last drawn
//   expect-scene NAME       the active scene
//   expect-active NAME      an active object of that name or path
//   expect-text NAME TEXT   the text of that object's label (mark-up or the text as read)
//   expect-pixel X Y #RRGGBB [TOLERANCE]   the colour of the frame last drawn at a canvas point
//   expect-file PATH        a file of the persistent data directory (PATH relative to it)
//   expect-pref KEY VALUE   a preference holding that integer or text
//   log FILE                write every log line from here on to FILE
//   expect-inactive NAME    an object of that name or path that exists but is not active
//   expect-interactable NAME yes|no   whether the button on that active object can be pressed
//   expect-buttons-answer   every shown button answers a touch at its centre: none lies under
//                           an invisible blocker (engine/debug/ButtonReach.h)
//   expect-log TEXT [COUNT] log lines holding TEXT since the run began: at least one, or
//                           exactly COUNT (COUNT 0: none)
//   expect-no-file PATH     no file PATH in the persistent data directory
//   expect-no-pref KEY      no preference KEY
//   set-pref KEY VALUE      stores VALUE, as an integer when it reads as one, else as text
//   expect-sound CLIP [COUNT]  clips started since the run began, by file name without
//                           extension: at least one, or exactly COUNT; CLIP "any" counts all
//   expect-sound-tag CLIP KEY VALUE  the clip last started under that name carries the Vorbis
//                           comment KEY=VALUE (KEY in any case): which recording was heard
//   expect-url URL          the link the app opened last (none: no link opened this run)
//   expect-quit             the app has asked to quit; the run ends here with success
//
// A failing expect-… (or a bad command) ends the run with exit code 1 and says what was found;
// so does a run the app ends by quitting before an expect-quit is reached.
//
// RunLive runs one command in the app as it runs in a window, between two of its frames: no
// frame is stepped, and where the command would move the driver's finger its points are handed
// back instead, for the caller to play as real touches (the browser tests do).
// The app adds its own commands with Register (app/debugtools/):
//
//   load-all [LESSONS]              every lesson's material loads and fills its records
//   sitting [LESSONS]               every lesson opened in each game and left again, no error logged
//   expect-phase NAME               the main page's phase (Mainpage, KanjiSelect, InGame, ...)
//   open-game GAME LESSON [KANJI]   a game started through the lesson tabs' launch path
//   launch-game GAME LESSON [KANJI] the same, returning while the lesson loads
//   expect-kanji CONTENT LESSON KANJI STATE...   a kanji's progress (cleared, pinned, tries=N)
//   queue-goal LESSON               the goal popup queued as a finished lesson would
//   open-page-test [PAGE...]        the developer page of the page navigation, pages cleared
//   expect-page N                   the navigation bar shows page N (0-based)
//   wait-flip                       steps frames until no page turn or flip is under way
//   ui-blocks show|hide             the page of every UI block and picture, over the scene
//   monkey SEED FRAMES              random taps, strokes and back keys for FRAMES frames; fails
//                                   when the phase stops matching the scenes, an error is logged
//                                   or a shown button stays dead (expect-buttons-answer) for 5 s
//   surface-lab show|hide           the page of one writing surface of each kind, over the scene
//   record-practice TRIES           the open practice kanji practised TRIES times (5: cleared)
//   record-check                    the open check's kanji cleared
//   record-test RIGHT [ANSWERED]    an attempt at the open test, RIGHT of ANSWERED (20) right
//   forget-writing ID               the open kanji's stored writing ID gone, as a lost file
//   set-hide-test2 on|off           the grade's hide-test-2 setting, as the settings page sets it
//   stroke-in, write, trace         the writing surfaces (app/debugtools/HandwriteCommands.h)
//   advance-clock DAYS              the app's notion of now moved on (today's review; see
//                                   app/debugtools/ReviewCommands.h for its expect-review… commands)
//   expect-drill, trace-pass, set-skip   the practice drill (app/debugtools/DrillCommands.h)
//   expect-switch NAME on|off       the state of a switch of the settings page
//   crash SIGNAL                    a fatal signal (segv, abort, bus, fpe, ill) raised in the app,
//                                   or trap: a fault of the machine
//   expect-nametag inked|blank      the grade's stored name tag holds ink, or none
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/debug/DebugScript.h"

namespace Engine {

class GameObject;
class LogCapture;

struct CommandResult {
    bool ok = true;
    std::string message;

    static CommandResult Ok() { return {}; }
    static CommandResult Fail(std::string message) { return {false, std::move(message)}; }
};

// What a command run live did: its result, and the finger's strokes it would have made, in screen
// points (one list from a press to its lift).
struct LiveRun {
    CommandResult result;
    std::vector<std::vector<Vector2>> strokes;
};

class HeadlessDriver {
public:
    using Command = std::function<CommandResult(const ScriptCommand&, HeadlessDriver&)>;

    HeadlessDriver();
    ~HeadlessDriver();

    // Adds (or replaces) a command for every driver.
    static void Register(std::string name, Command command);
    static bool IsRegistered(std::string_view name);

    // 0 when every command ran and every expectation held; 1 otherwise (logged).
    int RunFile(const std::string& path);
    int Run(std::string_view script, std::string_view scriptName = "script");
    static LiveRun RunLive(std::string_view line);

    // Starts keeping every log line for expect-log; called as the process starts, so the run's
    // first frames count too (a driver made without it starts keeping lines when it is made).
    static void BeginRunLog();
    static const LogCapture& runLog();

    // Helpers for commands.
    static void StepFrames(int frames);
    // An object of that name or path in any loaded scene, active or not; null when none.
    static GameObject* FindAny(std::string_view nameOrPath);
    // The active object of that name or path; null with a failure message when there is none.
    static GameObject* FindActive(std::string_view nameOrPath, std::string& failure);
    // Canvas point → screen point of the current canvas placement.
    static Vector2 ToScreen(Vector2 canvas);
    // Presses and releases the back key, a frame each.
    static void PressBackKey();
    void PointerDown(Vector2 canvasPoint);
    void PointerMove(Vector2 canvasPoint);
    void PointerUp();
    // Two presses and lifts at that point, all handled in the next frame.
    void TapTwiceInOneFrame(Vector2 canvasPoint);
    void StartLog(const std::string& path);

private:
    static std::map<std::string, Command, std::less<>>& Commands();
    static void RegisterBuiltIns();
    void FlushLog();

    // Where the finger's strokes go instead of the input queue when run live; null otherwise.
    std::vector<std::vector<Vector2>>* _strokes = nullptr;
    std::optional<Vector2> _pointer;
    std::unique_ptr<LogCapture> _log;
    std::string _logPath;
};

}  // namespace Engine
