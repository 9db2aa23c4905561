// The table of commands (panels/command_table.h): here, since the routines it runs are
// the driver's.
#include "panels/command_table.h"
#include "driver/eclipse_jump.h"
#include "driver/graph_commands.h"
#include "driver/key_commands.h"
#include "driver/moment.h"
#include "driver/picture_moments.h"
#include "driver/start_up.h"
#include "export/body_recording.h"
#include "export/moment_table.h"
#include "panels/control_page.h"
#include "panels/control_panel.h"
#include "screen/scan_codes.h"
#include "sim/asteroids.h"
#include "view/view_settings.h"

namespace {

// A set holding one activity. The entries join such sets with |, and RunCommandIn lets a key act
// when the set of the present activity shares a bit with the entry's modes. An entry with kNormal
// alone is found but refused elsewhere: K pressed during the Kepler test gives kNormal &
// kKeplerTest, which is 0, so NextControlPage does not run and the page stays as it is.
constexpr ModeSet kNormal = InActivity(Activity::kNormal);
// An entry needs this bit for its key to act while the swept-area test runs. F carries it beside
// kNormal because one routine, ToggleKeplerTest, both starts and ends the test: without the bit,
// RunKeplerKey would find F's entry and refuse it, and the key would not reach KeplerFinish. The
// commands that change the bodies, the time step or the zoom leave it out, so their keys do not
// alter these under a running test.
constexpr ModeSet kKeplerTest = InActivity(Activity::kKeplerTest);
// D carries this bit beside kNormal since the same key enters and leaves demo mode; without it,
// RunDemoKey would find the entry but not run ToggleDemoMode, and D could not bring the panels
// back. Pause and Esc carry it too but have no routine to run. For Esc, RunCommandIn therefore
// returns true and does nothing else; what counts is lastKey, which RunDemoKey has set beforehand.
constexpr ModeSet kDemo = InActivity(Activity::kDemo);

// The ASCII tab. Tab with Shift arrives as another code, so going backwards is an entry of its own
// under ExtendedKey(kScanShiftTab), not a test of Shift inside SelectNextBody.
constexpr KeyCode kTab = 9;
// The ASCII backspace. It is the sole code in the delete entry's keys, so a Delete key reaches
// DeleteSelectedBody only by being turned into this code first.
constexpr KeyCode kBackspace = 8;
// Ctrl with a letter gives the letter's place in the alphabet, and S is the nineteenth. The code
// differs from the plain 'S' of the scene animation, so the two do not collide. It stands under
// ringKeys, not keys, in an entry that has no routine to run.
constexpr KeyCode kCtrlS = 19;  // the pause's second key, as a terminal reads it

// The function keys that run a command: an F key with Shift, Ctrl or Alt is its own key.
constexpr KeyCode F(int n) { return ExtendedKey(static_cast<uint8_t>(kScanF1 + n - 1)); }
// Shift with function key n, counted from 1: ShiftF(3) is kScanShiftF1 + 2, the second key of V.
// This relies on the codes of one run following each other without a gap; the table asks for
// numbers from 2 to 10. n is an int and so is the sum, hence the cast to the eight bits of a scan
// code; a sum above 255 would wrap round silently to some other code.
constexpr KeyCode ShiftF(int n) { return ExtendedKey(static_cast<uint8_t>(kScanShiftF1 + n - 1)); }
// Ctrl has its own run of codes, so one number can carry several commands. With 7, F(7) adds an
// asteroid, ShiftF(7) toggles the centring, CtrlF(7) toggles demo mode and AltF(7) redraws. The
// four runs must therefore not overlap: if two of them shared a code, one key press could fit two
// entries of the table, and a lookup by code could not tell them apart.
constexpr KeyCode CtrlF(int n) { return ExtendedKey(static_cast<uint8_t>(kScanCtrlF1 + n - 1)); }
// AltF(4) turns the control pages as K does, AltF(5) switches the light horizon as L does, and
// AltF(7) redraws as N does. These are further codes in the keys of the same entry, not entries of
// their own, so a press gets the same modes and the same routine as the letter, and a change to
// the entry holds for both.
constexpr KeyCode AltF(int n) { return ExtendedKey(static_cast<uint8_t>(kScanAltF1 + n - 1)); }

// In the touch bar's order; the turns, which a drag in the scene gives, have no button.
constexpr Command kCommands[] = {
    {.keys = {kTab},
     .legend = {.row = 1, .keyText = "TAB", .text = TextName::kLegendChangeBody},
     .pageRows = {{.page = ControlPage::kFirstLaw,
                   .row = kFirstLawTabRow,
                   .text = TextName::kFirstLawChangeBody},
                  {.page = ControlPage::kFromEarth,
                   .row = kSkyPageTabRow,
                   .text = TextName::kFirstLawChangeBody},
                  {.page = ControlPage::kFromPlace,
                   .row = kSkyPageTabRow,
                   .text = TextName::kFirstLawChangeBody}},
     .run = SelectNextBody,
     .modes = kNormal,
     .touch = {.id = "next", .key = "Tab", .shows = "Tab", .word = "keyNext"},
     .usage = TextName::kUsageKeyBody},
    {.keys = {ExtendedKey(kScanShiftTab)},
     .legend = {.row = 1, .second = true},
     .run = SelectPreviousBody,
     .modes = kNormal,
     .touch =
         {.id = "previous", .key = "Tab", .shift = true, .shows = "⇧Tab", .word = "keyPrevious"}},
    {.keys = {'+'},
     .legend =
         {.row = 0, .keyText = "+ -", .slash = true, .eachGlyph = true, .value = TimeStepText},
     .run = LongerTimeStep,
     .modes = kNormal,
     .touch = {.id = "longer", .key = "+", .shows = "+", .word = "keyLonger"},
     .usage = TextName::kUsageKeyTimeStep},
    {.keys = {'-'},
     .legend = {.row = 0, .second = true},
     .run = ShorterTimeStep,
     .modes = kNormal,
     .touch = {.id = "shorter", .key = "-", .shows = "−", .word = "keyShorter"}},
    {.keys = {'<', F(2)},
     .legend = {.row = 10, .keyText = "< >", .slash = true, .eachGlyph = true, .value = ZoomText},
     .run = ZoomIn,
     .modes = kNormal,
     .touch = {.id = "zoom-in", .key = "<", .shows = "<", .word = "keyZoomIn"},
     .usage = TextName::kUsageKeyZoom},
    {.keys = {'>', F(4)},
     .legend = {.row = 10, .second = true},
     .run = ZoomOut,
     .modes = kNormal,
     .touch = {.id = "zoom-out", .key = ">", .shows = ">", .word = "keyZoomOut"}},
    {.keys = {'V', ShiftF(3)},
     .legend = {.row = 2,
                .keyText = "  V",
                .text = TextName::kLegendVectors,
                .flag = [] { return view.showVectors; }},
     .run = ToggleVectors,
     .modes = kNormal,
     .touch = {.id = "vectors", .key = "v", .shows = "V", .word = "keyVectors"},
     .usage = TextName::kUsageKeyVectors},
    {.keys = {'L', AltF(5)},
     .legend = {.row = 4,
                .keyText = "  L",
                .text = TextName::kLegendLightHorizon,
                .flag = [] { return view.lightHorizon; }},
     .run = ToggleLightHorizon,
     .modes = kNormal,
     .touch = {.id = "light", .key = "l", .shows = "L", .word = "keyLight"},
     .usage = TextName::kUsageKeyLight},
    {.keys = {'B', F(8), CtrlF(5)},
     .legend = {.row = 5,
                .keyText = "  B",
                .text = TextName::kLegendOrbitLines,
                .flag = [] { return view.orbitLines; }},
     .run = ToggleOrbitLines,
     .modes = kNormal,
     .touch = {.id = "orbits", .key = "b", .shows = "B", .word = "keyOrbits"},
     .usage = TextName::kUsageKeyOrbits},
    {.keys = {'Z', ShiftF(7)},
     .legend = {.row = 3,
                .keyText = "  Z",
                .text = TextName::kLegendCentring,
                .flag = [] { return view.centring; }},
     .run = ToggleCentring,
     .modes = kNormal,
     .touch = {.id = "centre", .key = "z", .shows = "Z", .word = "keyCentre"},
     .usage = TextName::kUsageKeyCentring},
    {.keys = {'N', AltF(7)},
     .legend = {.row = 7, .keyText = "  N", .text = TextName::kLegendRedraw},
     .run = Redraw,
     .modes = kNormal,
     .touch = {.id = "redraw", .key = "n", .shows = "N", .word = "keyRedraw"},
     .usage = TextName::kUsageKeyRedraw},
    {.keys = {'F', CtrlF(9)},
     .legend = {.row = 8, .keyText = "  F", .text = TextName::kLegendAreaPerTime},
     .run = ToggleKeplerTest,
     .modes = kNormal | kKeplerTest,
     .touch = {.id = "area", .key = "f", .shows = "F", .word = "keyArea"},
     .usage = TextName::kUsageKeyAreaTest},
    {.keys = {'A', F(7), CtrlF(4)},
     .legend = {.row = 11, .keyText = "  A", .text = TextName::kLegendAsteroid},
     .run = [] { AddAsteroid(); },  // adds nothing once sixteen bodies are live
     .modes = kNormal,
     .touch = {.id = "asteroid", .key = "a", .shows = "A", .word = "keyAsteroid"},
     .usage = TextName::kUsageKeyAsteroid},
    {.keys = {kBackspace},  // the legend calls it "Del", and Delete posts it
     .legend = {.row = 9, .keyText = "Del", .text = TextName::kLegendDeleteBody},
     .run = DeleteSelectedBody,
     .modes = kNormal,
     .touch = {.id = "delete", .key = "Delete", .shows = "Del", .word = "keyDelete"},
     .usage = TextName::kUsageKeyDelete},
    {.keys = {'D', F(10), CtrlF(7)},
     .legend = {.row = 6, .keyText = "  D", .text = TextName::kLegendDemoMode},
     .run = ToggleDemoMode,
     .modes = kNormal | kDemo,
     .touch = {.id = "demo", .key = "d", .shows = "D", .word = "keyDemo"},
     .usage = TextName::kUsageKeyDemo},
    {.keys = {'K', AltF(4)},
     .legend = {.row = 13, .keyText = "  K", .text = TextName::kLegendKepler},
     .pageRows = {{.page = ControlPage::kFirstLaw,
                   .row = kFirstLawKRow,
                   .text = TextName::kFirstLawNextPage},
                  {.page = ControlPage::kThirdLaw,
                   .row = kThirdLawKRow,
                   .text = TextName::kThirdLawBackToLegend}},
     .run = NextControlPage,
     .modes = kNormal,
     .touch = {.id = "kepler", .key = "k", .shows = "K", .word = "keyKepler"},
     .usage = TextName::kUsageKeyKepler},
    {.keys = {'E'},
     .legend = {.keyText = "  E"},  // no row of its own: the legend is full
     .pageRows = {{.page = ControlPage::kFromEarth,
                   .row = kSkyPageERow,
                   .text = TextName::kEarthNextPage},
                  {.page = ControlPage::kFromPlace,
                   .row = kSkyPageERow + 1,
                   .text = TextName::kThirdLawBackToLegend}},
     .run = NextSkyPage,
     .modes = kNormal,
     .touch = {.id = "sky", .key = "e", .shows = "E", .word = "keySky"},
     .usage = TextName::kUsageKeySky},
    {.keys = {'J'},
     .legend = {.keyText = "  J"},
     .pageRows = {{.page = ControlPage::kFromPlace,
                   .row = kSkyPageERow,
                   .text = TextName::kEclipseKeyText}},
     .run = RunToNextEclipse,
     .modes = kNormal,
     .touch = {.id = "eclipse", .key = "j", .shows = "J", .word = "keyEclipse"},
     .usage = TextName::kUsageKeyEclipse},
    {.keys = {'H'},
     .legend = {.keyText = "  H"},
     .run = NextSkyPicture,
     .modes = kNormal,
     .touch = {.id = "picture", .key = "h", .shows = "H", .word = "keyPicture"},
     .usage = TextName::kUsageKeyPicture},
    // The graphs in the scene's place, and the one shown as a file. They act during the
    // Kepler test too, whose slices the second law's graph draws.
    {.keys = {'P'},
     .run = NextScenePicture,
     .modes = kNormal | kKeplerTest,
     .touch = {.id = "graph", .key = "p", .shows = "P", .word = "keyGraph"},
     .usage = TextName::kUsageKeyGraph},
    {.keys = {'X'},
     .run = SaveGraphFile,
     .modes = kNormal | kKeplerTest,
     .touch = {.id = "graph-file", .key = "x", .shows = "SVG", .word = "keyGraphFile"},
     .usage = TextName::kUsageKeyGraphFile},
    // The tables: the present moment, and the selected body step by step. They act during
    // the Kepler test too, whose figures the table holds; in demo mode, where a key ends
    // the program, they have none.
    {.keys = {'T'},
     .run = RequestMomentTable,
     .modes = kNormal | kKeplerTest,
     .touch = {.id = "table", .key = "t", .shows = "T", .word = "keyTable"},
     .usage = TextName::kUsageKeyTable},
    {.keys = {'M'},
     .run = ToggleRecording,
     .modes = kNormal | kKeplerTest,
     .touch = {.id = "record", .key = "m", .shows = "M", .word = "keyRecord"},
     .usage = TextName::kUsageKeyRecord},
    // The recording of the picture as an animation, of all of it or of the scene alone.
    {.keys = {'G'},
     .run = TogglePictureAnimation,
     .modes = kNormal | kKeplerTest,
     .touch = {.id = "animation", .key = "g", .shows = "GIF", .word = "keyAnimation"},
     .usage = TextName::kUsageKeyAnimation},
    {.keys = {'S'},
     .run = ToggleSceneAnimation,
     .modes = kNormal | kKeplerTest,
     .usage = TextName::kUsageKeySceneAnimation},
    {.keys = {'R'},
     .run = Restart,
     .modes = kNormal,
     .touch = {.id = "restart", .key = "r", .shows = "R", .word = "keyRestart"},
     .usage = TextName::kUsageKeyRestart},
    // The words of this moment, a link to it: natively on standard output.
    {.keys = {'U'},
     .run = ShareMoment,
     .modes = kNormal,
     .touch = {.id = "link", .key = "u", .shows = "Link", .word = "keyLink"},
     .usage = TextName::kUsageKeyLink},
    // The pause is the input ring's: the Pause key (or Ctrl+S) freezes and resumes in
    // every mode, and while paused -> lets one pass through.
    {.modes = kNormal | kKeplerTest | kDemo | kWhilePaused,
     .touch = {.id = "pause", .key = "Pause", .shows = "❚❚", .word = "keyPause"},
     .usage = TextName::kUsageKeyPause,
     .ringKeys = {kPauseKey, kCtrlS}},
    {.keys = {ExtendedKey(kScanRight)},
     .modes = kWhilePaused,
     .touch = {.id = "step", .key = "ArrowRight", .shows = "→", .word = "keyStep"},
     .usage = TextName::kUsageKeyStep},
    // Esc ends the program in the main loop's end test, in every mode.
    {.keys = {kEscape},
     .legend = {.row = 12, .keyText = "Esc", .text = TextName::kLegendEnd},
     .modes = kNormal | kKeplerTest | kDemo,
     .touch = {.id = "end", .key = "Escape", .shows = "Esc", .word = "keyEnd", .asks = true},
     .usage = TextName::kUsageKeyEnd},
    {.keys = {'7'},
     .legend = {.row = 14, .keyText = "7 9", .eachGlyph = true, .value = Turn1Text},
     .run = TurnW1Forward,
     .modes = kNormal,
     .usage = TextName::kUsageKeyTurn1},
    {.keys = {'9'}, .legend = {.row = 14, .second = true}, .run = TurnW1Back, .modes = kNormal},
    {.keys = {'4'},
     .legend = {.row = 15, .keyText = "4 6", .eachGlyph = true, .value = Turn2Text},
     .run = TurnW2Forward,
     .modes = kNormal,
     .usage = TextName::kUsageKeyTurn2},
    {.keys = {'6'}, .legend = {.row = 15, .second = true}, .run = TurnW2Back, .modes = kNormal},
    {.keys = {'1'},
     .legend = {.row = 16, .keyText = "1 3", .eachGlyph = true, .value = Turn3Text},
     .run = TurnW3Forward,
     .modes = kNormal,
     .usage = TextName::kUsageKeyTurn3},
    {.keys = {'3'}, .legend = {.row = 16, .second = true}, .run = TurnW3Back, .modes = kNormal},
};

}  // namespace

// The table sits in an unnamed namespace, so other code reads it through this function. The span
// takes its length from the array, so a new entry needs no count changed, and it stays valid for
// the whole run, since the array has static storage. Being constexpr, the table is ready before
// any code runs; what changes later comes through its functions: the flag lambdas read view at
// each call and so give the present setting. A pair such as + and - is two entries on one legend
// row, the later one marked second.
std::span<const Command> Commands() { return kCommands; }
