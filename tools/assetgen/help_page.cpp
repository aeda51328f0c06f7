// help_page.cpp -- help/index.htm: how to play, the levels, and how to make
// levels; and help/panel_*.png, the panel's pictograms beside the skills.
// Styles are inline and the creature pictures are data URIs taken from the
// textures already written to the game folder.
#include <cstdio>
#include <fstream>
#include <string>

#include "content.h"
#include "image.h"
#include "maps_canvas.h"
#include "panel_pictograms.h"

namespace {

// Builds the help page as one string and writes it along with eight button pictures. writeHelpPage
// joins fixed text blocks with parts worked out at run time: the pace table and the skill rows
// from the timing constants, the level table from levelDesigns(). The creature sprites are read
// from the game folder and embedded as base64, so those textures have to be written before this
// runs; the pictograms become PNG files that the page links to. A missing sprite only leaves its
// cell empty, while a failed pictogram makes the result false although the page is still written.
std::string base64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size rather than i < size - 2, which would wrap around for inputs shorter
    // than two bytes. Empty input falls through all branches and gives an empty string.
    for (; i + 2 < bytes.size(); i += 3) {
        // Three bytes make 24 bits, cut into four 6-bit digits: "Man" is 0x4D616E, which gives 19,
        // 22, 5 and 46, so "TWFu". The casts to unsigned char matter for bytes from 0x80 up, which
        // would be sign-extended where char is signed and spoil the higher digits.
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += {digits[v >> 18], digits[(v >> 12) & 63], digits[(v >> 6) & 63], digits[v & 63]};
    }
    // One byte left over fills two digits and two '=' signs: "M" is 0x4D0000, digits 19 and 16, so
    // "TQ==".
    if (i + 1 == bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        out += {digits[v >> 18], digits[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        // Two bytes left over fill three digits and one '=': "Ma" is 0x4D6100, digits 19, 22 and
        // 4, so "TWE=".
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += {digits[v >> 18], digits[(v >> 12) & 63], digits[(v >> 6) & 63], '='};
    }
    return out;
}

// A sprite texture three times enlarged as an <img>, or nothing when it is missing.
std::string spriteImage(const std::string& gameDir, const std::string& file, const std::string& alt) {
    Image sprite;
    // The empty string goes straight into the caller's table cell, so the row keeps its text and
    // only the picture is absent.
    if (!readTga(gameDir + "/Data/Textures/" + file, sprite)) return "";
    constexpr int scale = 3;
    Image big = makeImage(sprite.width * scale, sprite.height * scale);
    // The integer division repeats each texel as a 3 x 3 block: columns 0 to 2 read texel 0,
    // columns 3 to 5 texel 1. Nothing is blended, so the edges stay hard.
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x) pixelAt(big, x, y) = pixelAt(sprite, x / scale, y / scale);
    std::string png = encodePng(big);
    // An encoder failure is handled like a missing texture, so no <img> with an empty data URI
    // reaches the page.
    if (png.empty()) return "";
    // Shown at the on-screen shape of a creature: 16 x 18.
    return "<img src=\"data:image/png;base64," + base64(png) + "\" width=\"48\" height=\"54\" alt=\"" + alt + "\">";
}

// The panel's pictogram k as help/panel_<name>.png on a button of the
// panel's dark blue, drawn as in the game and doubled pixel for pixel; gives
// the <img> that shows it, or nothing when it cannot be written.
std::string pictogramImage(const std::string& gameDir, int k, const std::string& name) {
    // 44 pixels doubled give an 88 x 88 picture, which fits the 92 pixels that the style sheet
    // allows td.button.
    constexpr int side = 44, scale = 2;
    Image button = makeImage(side, side, {0x1C, 0x28, 0x3A, 0xFF});
    // One loop draws all four border lines. For each i, edge takes the values 0 and 43, and each
    // pass sets one pixel on the top or bottom row and its mirror on the left or right column. The
    // corners are simply set twice in the same colour.
    for (int i = 0; i < side; ++i)
        for (int edge : {0, side - 1}) {
            pixelAt(button, i, edge) = {0x44, 0x50, 0x64, 0xFF};
            pixelAt(button, edge, i) = {0x44, 0x50, 0x64, 0xFF};
        }
    // Painted before the enlargement, so the pictogram's pixels are doubled together with the
    // frame; painted onto big instead, it would show finer detail than the button around it. k
    // runs from 0 to 6 for the skills in panel order, and 7 is the nuke.
    paintPanelPictogram(button, k, side / 2.0f, side / 2.0f, 0.85f);
    Image big = makeImage(side * scale, side * scale);
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x) pixelAt(big, x, y) = pixelAt(button, x / scale, y / scale);
    std::string file = "panel_" + name + ".png";
    // The help folder is expected to exist by now, as writeHelpPage makes it before its first
    // call. The src attribute below is the bare file name because index.htm lies in the same
    // folder, so the two must move together. The empty string on failure is what writeHelpPage
    // tests to turn its own result false.
    if (!writePng(gameDir + "/help/" + file, big)) return "";
    return "<img src=\"" + file + "\" width=\"" + std::to_string(side * scale) + "\" height=\"" +
           std::to_string(side * scale) + "\" alt=\"the " + name + " button\">";
}

// m:ss of a level's time.
std::string clock(float seconds) {
    // Rounds to whole seconds before splitting into minutes, so the seconds can't come out as 60:
    // 89.6 becomes 90 and prints as 1:30, 59.7 prints as 1:00. The rounding is meant for times
    // from 0 up, since the cast cuts towards zero.
    int s = static_cast<int>(seconds + 0.5f);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}

// The game's own periods and step sizes (the update pass, the terrain jobs,
// the release duty and the fuse): every time, speed and distance the page
// tells the player is worked out from these, so it says what the game does.
constexpr double walkerPeriodMs = 100;  // a walker, climber or faller moves once per period
// digPeriodMs feeds both the Tunneler and the Digger row, so if the two jobs ever get different
// periods it has to be split in two.
constexpr double builderPeriodMs = 700, digPeriodMs = 500;  // digPeriod: tunneler and digger alike
// A fuse of 5000 ms on a walker gives the Bomber row its distance: 1 * 5000 / 100 = 50 pixels. The
// release interval gives the gap between two Wibbos in pacePart.
constexpr double releaseIntervalMs = 2000, fuseMs = 5000;
// A full run comes out as 15 * 4 = 60 pixels long, 15 * 2 = 30 high and 15 * 0.7 = 10.5 seconds.
// builderWarningFrom serves twice in the Builder row: as the number of the first brick that rings,
// 10, and plus one as the bricks laid before another click extends the run, 11.
constexpr int builderRun = 15, brickAdvance = 4, brickRise = 2, builderWarningFrom = 10;
// Ten bites of 3 pixels make 30 pixels in 10 * 0.5 = 5 seconds. The Tunneler text also says "all
// ten bites" in words, so a new digRun needs that sentence changed too.
constexpr int digRun = 10, digBite = 3;
// A floater's speed is averaged over a whole cycle, 13 rows in 5 periods of 100 ms: 13 * 1000 /
// 500 = 26 pixels a second, against 3 * 1000 / 100 = 30 in a free fall.
constexpr int fallStep = 3, umbrellaOpensAfter = 10, deadlyFall = 50, floatCycleSteps = 5, floatCycleRows = 13;
constexpr int climbStep = 1, walkStep = 1;

// A number as the page prints it: at most one decimal, none when whole.
std::string figure(double v) {
    // snprintf cuts the text at the buffer's end instead of running over it; the values used here
    // need only a few characters.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    std::string s = text;
    // 26.0 becomes "26", while 10.5 and 0.7 keep their decimal. The length test comes first so
    // that size - 2 can't wrap around. The comparison expects a point as the decimal sign, as the
    // C locale prints it; under a locale with a comma the ".0" would not be found.
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}
// Lets the constants stay in milliseconds while the page speaks of seconds: 700 gives "0.7" and
// 2000 gives "2". The word "seconds" is left to the calling text.
std::string seconds(double ms) { return figure(ms / 1000.0); }
// Takes the distance covered in one period and that period's length: 3 pixels in 100 ms give 3 *
// 1000 / 100 = 30.
std::string perSecond(double pixels, double periodMs) { return figure(pixels * 1000.0 / periodMs); }

// How fast the Wibbos walk and how far apart they come, in the player's terms.
std::string pacePart() {
    // 1 * 1000 / 100 = 10 pixels a second. The same sum as in perSecond, but kept as a number here
    // because spacing is worked out from it.
    const double walkSpeed = walkStep * 1000.0 / walkerPeriodMs;
    // The Wibbos enter at the same point and walk at the same speed, so the gap between two is the
    // way one walks in a release interval: 10 * 2000 / 1000 = 20 pixels.
    const double spacing = walkSpeed * releaseIntervalMs / 1000.0;
    // Literals that stand side by side are merged by the compiler, while each + needs a
    // std::string on one side, here supplied by figure, seconds, perSecond or to_string. Adding
    // two bare literals would not compile, which is worth knowing when a sentence is split
    // differently.
    return "\n<h3 id=\"pace\">How fast, how far</h3>\n<table>\n<tr><th>What</th><th>Pace</th></tr>\n"
           "<tr><td>A Wibbo walks</td><td><b>" + figure(walkSpeed) + " pixels a second</b> (one pixel every " +
           seconds(walkerPeriodMs) + " seconds)</td></tr>\n"
           "<tr><td>A new Wibbo comes in</td><td>every <b>" + seconds(releaseIntervalMs) + " seconds</b>, so the "
           "Wibbos walk <b>" + figure(spacing) + " pixels apart</b>, " + seconds(releaseIntervalMs) +
           " seconds one behind the other. A skill given to the next one instead acts " + figure(spacing) +
           " pixels later on the way.</td></tr>\n"
           "<tr><td>A Wibbo falls</td><td>" + perSecond(fallStep, walkerPeriodMs) + " pixels a second; a fall of " +
           std::to_string(deadlyFall) + " pixels or more kills.</td></tr>\n"
           "</table>\n<p>A skill's work begins one of its steps after the click: the first brick " +
           seconds(builderPeriodMs) + " seconds after, the first bite " + seconds(digPeriodMs) +
           " seconds after; meanwhile the Wibbo stands where it was clicked.</p>\n";
}

// One row per shipped level: what it asks and what it gives, for both skill
// levels, straight from the designs the level files are written from.
std::string levelList() {
    // Index k here is also the first index of LevelDesign::stock, so the names must keep the order
    // of the stock entries. It is the panel order too, the same as in the skills table of
    // writeHelpPage.
    static const char* skillNames[7] = {"Builder", "Blocker", "Tunneler", "Bomber", "Digger", "Floater", "Climber"};
    std::string rows;
    const auto& levels = levelDesigns();
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelDesign& d = levels[i];
        // A copy to be changed for display: The_Long_Fall is shown as "The Long Fall", and the
        // untouched d.name follows in <code>, because names in the map list have no blanks.
        std::string name = d.name, skills;
        for (char& c : name)
            if (c == '_') c = ' ';
        for (int k = 0; k < 7; ++k) {
            // A skill is dropped only when both skill levels have none of it. With 0 for Trainee
            // and 2 for Expert it is still listed, as "0/2".
            if (d.stock[k][0] == 0 && d.stock[k][1] == 0) continue;
            // The separator goes in front of an entry, and only when something is already there,
            // so skipped skills leave no stray comma at either end.
            if (!skills.empty()) skills += ", ";
            skills += std::string(skillNames[k]) + " " + std::to_string(d.stock[k][0]) + "/" + std::to_string(d.stock[k][1]);
        }
        // Levels are numbered from 1, as in the map file names, so the design at index 0 is shown
        // as level 1. When every skill was skipped the last cell says "none" instead of staying
        // blank.
        rows += "<tr><td>" + std::to_string(i + 1) + "</td><td><b>" + name + "</b> <code>" + d.name + "</code></td><td>" +
                std::to_string(d.quota) + " of " + std::to_string(d.count) + "</td><td>" + clock(d.timeTrainee) + " / " +
                clock(d.timeExpert) + "</td><td>" + (skills.empty() ? "none" : skills) + "</td></tr>\n";
    }
    // The heading's id is the target of the "Levels" link at the top of the page. With no designs
    // at all the table would still appear, with just its header row.
    return "\n<h2 id=\"levels\">The levels</h2>\n<p>In the order of the start dialog's list. Numbers with a "
           "slash are Trainee / Expert. The first levels teach one skill each; the later ones need several, in the "
           "right order and at the right moment.</p>\n<table>\n<tr><th>#</th><th>Level</th><th>Save</th><th>Time</th>"
           "<th>Skills</th></tr>\n" +
           rows + "</table>\n";
}

// A raw string, so the quotes around the font names need no escapes; it ends at the first closing
// bracket followed by a quote, a pair the CSS must therefore not contain. The classes pic and
// button are set on the table cells in writeHelpPage, and tip is used by the fixed texts below, so
// a renamed class has to be changed in both places.
const char* const style = R"(
body { font-family: "DejaVu Sans", Verdana, Arial, sans-serif; background: #f4f1ea; color: #222; margin: 0; line-height: 1.5; }
header { background: #182436; color: #fff; padding: 18px 32px; }
header h1 { margin: 0; font-size: 30px; letter-spacing: 1px; }
header p { margin: 4px 0 0; color: #a8def8; }
nav { background: #223a56; padding: 8px 32px; }
nav a { color: #ffe04a; margin-right: 18px; text-decoration: none; font-weight: bold; }
main { max-width: 880px; margin: 0 auto; padding: 8px 32px 40px; }
h2 { color: #1e5a86; border-bottom: 2px solid #38c6ea; padding-bottom: 2px; margin-top: 34px; }
h3 { color: #24466a; margin-bottom: 4px; }
table { border-collapse: collapse; margin: 10px 0 16px; width: 100%; background: #fff; }
th, td { border: 1px solid #c9c2b4; padding: 5px 9px; text-align: left; vertical-align: top; }
th { background: #e4ddcd; }
td.pic { width: 56px; text-align: center; background: #cfe9f6; }
td.pic img { image-rendering: pixelated; }
td.button { width: 92px; text-align: center; background: #1c283a; }
code, pre, kbd { font-family: "DejaVu Sans Mono", Consolas, monospace; }
kbd { background: #fff; border: 1px solid #999; border-bottom-width: 2px; border-radius: 3px; padding: 0 5px; }
pre { background: #fff; border: 1px solid #c9c2b4; padding: 10px 12px; overflow-x: auto; }
.tip { background: #fff7d6; border-left: 4px solid #f0b400; padding: 6px 12px; margin: 12px 0; }
)";

// Plain text into which nothing is inserted. Its "every two seconds" and "50 pixels or more"
// repeat releaseIntervalMs and deadlyFall, so a change of those constants has to be carried over
// here by hand.
const char* const playersPart = R"(
<h2 id="goal">The goal</h2>
<p>The Wibbos are small round walkers with a glowing antenna. In every level they come into the
field one after the other, every two seconds, at the level's entrance, and walk straight on. A Wibbo
turns back at a wall, climbs steps of up to three pixels, falls off every edge and never stops by itself.
Your task is to lead at least the level's <b>quota</b> of them into the <b>exit</b> before the time runs
out. You cannot steer a Wibbo directly: you give single Wibbos a skill, and what they then do changes the
way for all the others.</p>
<p>Mind the dangers: a Wibbo that falls <b>50 pixels or more</b> does not survive the landing, and one
that walks off the edge of the field is lost.</p>
<p>A level ends</p>
<ul>
<li>when its time has run out,</li>
<li>three seconds after the last Wibbo has left the field (rescued or not),</li>
<li>after ten minutes at the latest, or</li>
<li>when you press <kbd>Escape</kbd> or close the window.</li>
</ul>
<p>In the first three cases you <b>win</b> when at least the quota was rescued. A level given up with
<kbd>Escape</kbd> or by closing the window is always lost. A report then shows how many Wibbos you
rescued out of how many, how many you had to rescue, and how much time was left.</p>
<div class="tip"><b>Quota in? Nuke.</b> A Blocker stands until its level is over, so a level with a Blocker
still standing never ends by itself before its time runs out. Once you have rescued the quota, press the nuke
(<b>XX</b>): the level ends about eight seconds later, and it is won, since the rescued stay rescued.</div>
)";

// Has to follow the skills table, to which it refers for the pictograms. The nuke paragraph in
// writeHelpPage links to the id "controls", as does the navigation bar.
const char* const controlsPart = R"(
<h2 id="controls">Mouse and keys</h2>
<table>
<tr><th>Input</th><th>What it does</th></tr>
<tr><td>Left click on a skill button</td><td>Selects that skill. The buttons are the seven fields of the panel
at the top of the field, Builder at the left to Climber at the right. The number on each is how many uses
of the skill are left; the selected skill's number is red.</td></tr>
<tr><td>Left click on a Wibbo</td><td>Gives it the selected skill, if it can take it, and uses up one of
that skill. The Wibbo is framed for a moment either way, so you see whom you hit. Where two Wibbos
stand on top of each other, the one that came in first takes the click.</td></tr>
<tr><td>Right click</td><td>Selects the next skill: Builder, Blocker, &hellip; Climber, then Builder again.</td></tr>
<tr><td>Left click on <b>XX</b></td><td>The <b>nuke</b>: lights a fuse on every Wibbo at once, the ones still
to come included. The level ends about eight seconds later. Use it when nobody more can be saved, and once
the quota is in: a level where a Blocker still stands would otherwise wait for its time to run out.</td></tr>
<tr><td><kbd>F1</kbd></td><td>Switches between fullscreen and a window; the level goes on.</td></tr>
<tr><td><kbd>I</kbd></td><td>Shows or hides the information lines: version, frame rate and credits.</td></tr>
<tr><td><kbd>Escape</kbd></td><td>Gives the level up (it counts as lost).</td></tr>
</table>
<h3>What the field shows</h3>
<ul>
<li><b>Time Left</b> &ndash; the seconds that remain.</li>
<li><b>Rescued: a/b/c</b> &ndash; a rescued so far, b on the field now, c in the whole level.</li>
<li>The numbers on the panel &ndash; the uses left of each skill (red: the selected one). The pictogram
under each number names its skill, as in the table of skills.</li>
<li>The pulsing yellow arrow marks a point the level wants you to notice, often the entrance.</li>
<li>A number over a Wibbo is the countdown of its fuse.</li>
</ul>
)";

// Signs outside ASCII are written as HTML entities here and in the other fixed texts, so the page
// doesn't depend on the encoding of this source.
const char* const startPart = R"(
<h2 id="start">Starting a game</h2>
<p>Every game begins with the start dialog. Pick a map from the list, choose the skill level and press
<b>Start</b> (or <kbd>Enter</kbd>). <b>Exit</b> (or <kbd>Escape</kbd>) ends the program, <b>Help</b> opens
this page.</p>
<ul>
<li><b>Trainee</b> gives each level its more generous time and skill counts, <b>Expert</b> its tight ones.
Every level has both.</li>
<li><b>Fullscreen</b> plays on the whole screen at 640 &times; 480, otherwise in a window.</li>
<li><b>Sound</b> switches the sound effects, <b>Music</b> the music; each level plays one of the tunes
at random.</li>
</ul>
<p>Your choices are kept in <code>Data/wibbos.ini</code> when you press Start and come back the next time.
After each level the report shows the result, and <b>OK</b> brings you back to the start dialog.</p>
)";

// Also fixed text, so the brick size of 4 x 2 pixels and the panel coordinates must be kept in
// step by hand. The panel formula puts the Tunneler, k = 3, at x 301 to 342; carried on to k = 8
// it gives 551 to 592, which is the nuke's field. Less-than signs in the text, as in the exit
// record, have to be written as entities or a browser would take them for the start of a tag.
const char* const designersPart = R"(
<h2 id="designers">Making levels</h2>
<p>A level is two files in <code>Data/Maps</code> next to the program: a level file
<code>map<i>N</i>.lev</code> with its numbers and a map picture <code>map<i>N</i>.TGA</code> with its
terrain, where <i>N</i> is the level's place in the map list (1 for the first). File names are matched
without regard to upper and lower case.</p>

<h3>The map list</h3>
<p><code>Data/Maps/maplist.ini</code> holds the number of maps, then one name per map, as the start
dialog lists them. A name has no blanks and at most 27 characters. The <i>N</i>-th name stands for
<code>map<i>N</i></code>:</p>
<pre>3
Green_Hills
The_Long_Fall
Deep_Down</pre>

<h3>The level file</h3>
<p>Twelve records, one per line, each a label (any word without blanks, up to 19 characters, read and
ignored) followed by its numbers. Numbers are separated by blanks, tabs or line breaks. Write integers in
plain decimal without leading zeros (a leading <code>0</code> would read as octal, <code>0x</code> as
hexadecimal); times may have a fraction. Where a record has two values, the first is for
<b>Trainee</b> and the second for <b>Expert</b>.</p>
<table>
<tr><th>#</th><th>Record</th><th>Example</th><th>Meaning</th></tr>
<tr><td>1</td><td>time</td><td><code>Time: 300 180</code></td><td>seconds allowed (Trainee, Expert)</td></tr>
<tr><td>2</td><td>count</td><td><code>Count: 20 12</code></td><td>Wibbos in the level, and how many must be rescued</td></tr>
<tr><td>3</td><td>start</td><td><code>Start: 96 40 2</code></td><td>where every Wibbo comes in (x, y of its feet) and its direction: 1 left, 2 right</td></tr>
<tr><td>4</td><td>exit</td><td><code>Exit: 560 392 600 430</code></td><td>the exit zone: left, top, right, bottom. A Wibbo is rescued when its feet are strictly inside: left &lt; x &lt; right and top &lt; y &lt; bottom</td></tr>
<tr><td>5</td><td>arrow</td><td><code>Arrow: 100 20</code></td><td>centre of the pulsing arrow</td></tr>
<tr><td>6</td><td>builder</td><td><code>Builder: 10 4</code></td><td>uses of the Builder (Trainee, Expert)</td></tr>
<tr><td>7</td><td>blocker</td><td><code>Blocker: 5 2</code></td><td>uses of the Blocker</td></tr>
<tr><td>8</td><td>tunneler</td><td><code>Tunneler: 5 1</code></td><td>uses of the Tunneler</td></tr>
<tr><td>9</td><td>bomber</td><td><code>Bomber: 3 1</code></td><td>uses of the Bomber</td></tr>
<tr><td>10</td><td>digger</td><td><code>Digger: 5 2</code></td><td>uses of the Digger</td></tr>
<tr><td>11</td><td>floater</td><td><code>Floater: 8 3</code></td><td>uses of the Floater</td></tr>
<tr><td>12</td><td>climber</td><td><code>Climber: 8 3</code></td><td>uses of the Climber</td></tr>
</table>
<p>Coordinates are pixels of the 640 &times; 480 field, x from the left, y from the top. Keep the start
and everything the Wibbos walk on inside x 5 to 635 and y 5 to 475: a Wibbo outside is lost. Reading stops
at the first value that is not a number and nothing after it is read, so a damaged file shows itself in
odd counts on the panel or a level that ends at once.</p>

<h3>The map picture</h3>
<p>The picture is both what the player sees and the ground the Wibbos walk on: every pixel whose
<b>alpha</b> is not 0 is solid ground, every pixel with alpha 0 is free air. The colour of a pixel never
matters for walking, so free pixels can show a sky, a cave wall or anything else.</p>
<table>
<tr><th>Bytes</th><th>Field</th><th>Value</th></tr>
<tr><td>0&ndash;11</td><td>fixed header</td><td><code>00 00 02 00 00 00 00 00 00 00 00 00</code>: no image ID, no colour map, uncompressed true colour</td></tr>
<tr><td>12&ndash;13</td><td>width</td><td>640 (<code>80 02</code>)</td></tr>
<tr><td>14&ndash;15</td><td>height</td><td>480 (<code>E0 01</code>)</td></tr>
<tr><td>16</td><td>bits per pixel</td><td>32</td></tr>
<tr><td>17</td><td>descriptor</td><td>any; not read</td></tr>
<tr><td>18&hellip;</td><td>pixels</td><td>blue, green, red, alpha for each pixel; the bottom row first, each row from left to right</td></tr>
</table>
<p>Compressed (run-length) pictures, 24-bit pictures and other sizes are refused, and the level does not
start. Bytes after the pixels (a TGA footer, for instance) are ignored.</p>
<div class="tip"><b>The panel.</b> The game prints the skill counts straight onto your picture, in the strip
from y 7 to 72, and takes clicks there as panel clicks: skill <i>k</i> (1 Builder &hellip; 7 Climber) from
x 201 + 50(<i>k</i>&minus;1) to 242 + 50(<i>k</i>&minus;1), the nuke from x 551 to 592. Paint the seven buttons
and the nuke button there, with room for a two-digit number 6 pixels in from the left edge and 5 pixels
down, and keep the Wibbos' paths out of that strip.</div>
<div class="tip"><b>Cells.</b> A Wibbo's position is the pixel of its feet; it stands on the pixel below.
Builders add bricks of 4 &times; 2 pixels, diggers and tunnelers bite out about 11 &times; 12 pixels a step,
a bomb blasts a round crater about 17 pixels across.</div>

<h3>Checking a level with wibbos-run</h3>
<p><code>wibbos-run</code>, next to the game, plays one level without a window, on a clock of its own,
with the clicks you write down, and tells you how it ended. Run it from the game folder:</p>
<pre>./wibbos-run --map 3 --skill 2 --replay map3-expert.txt --state end.json</pre>
<table>
<tr><th>Option</th><th>Meaning</th></tr>
<tr><td><code>--map N</code></td><td>the level: reads <code>Data/Maps/mapN.lev</code> and <code>mapN.TGA</code></td></tr>
<tr><td><code>--skill 1|2</code></td><td>Trainee (1, the default) or Expert (2)</td></tr>
<tr><td><code>--data DIR</code></td><td>the game folder, if not the current one</td></tr>
<tr><td><code>--frame-ms F</code></td><td>milliseconds between two frames (default 10)</td></tr>
<tr><td><code>--seed S</code></td><td>seed of the random numbers (default 1)</td></tr>
<tr><td><code>--replay FILE</code></td><td>the clicks and keys to play (below); without it nobody clicks</td></tr>
<tr><td><code>--max-ms T</code></td><td>stop after T milliseconds of play</td></tr>
<tr><td><code>--state FILE</code></td><td>write the state at the end as JSON: every Wibbo, hole and stair</td></tr>
<tr><td><code>--mask FILE</code></td><td>write the ground at the end as a PGM picture (white solid, black free)</td></tr>
</table>
<p>A replay file has one event per line: the time in milliseconds since the level started, then what
happens. Blank lines and lines starting with <code>#</code> are skipped.</p>
<pre># select the Builder, then give it to the Wibbo at (140, 200)
2100 click 220 40
2600 click 140 200
9000 rclick
30000 key escape down</pre>
<p>The last line of the output tells the outcome:</p>
<pre>result: won rescued=14 out=0 released=20 total=20 quota=12 time_left=101.500 end_ms=78540</pre>
<p>Since the clock is the program's own, a replay always plays the same way: keep one replay per level
and skill level that wins it, and run them again whenever you change the level.</p>

<h3>Music</h3>
<p><code>Data/music/musiclist.ini</code> holds the number of tunes and then their file names relative to
the game folder (no blanks, at most 27 characters), for instance <code>Data/music/meadow_walk.ogg</code>.
Each level plays one of them at random, in a loop.</p>
)";

}  // namespace

// Works in a fixed order: the folder first, then the page text, whose skill rows write the button
// pictures as they are made, and last the page file itself. True means that all eight button
// pictures and the page were written. A sprite that couldn't be read does not count against the
// result.
bool writeHelpPage(const std::string& gameDir) {
    // One row of the skills table. The fields are filled by position below, so a new field or
    // another order means going through all seven rows.
    struct SkillRow {
        const char* name;
        const char* button;  // the pictogram's picture, help/panel_<button>.png
        // Each pose has two textures, and the rows show the first, odd-numbered one. The bomber
        // has no pose of its own, so its row uses the walker, wibbo_01.
        const char* sprite;
        // Owns its text, because the figures are joined in at run time; the other fields can point
        // to literals, which live as long as the program.
        std::string does;
        const char* who;
    };
    // The position in this array is the pictogram's number as well, so the rows must stay in panel
    // order: moving one without the other would put the wrong picture beside a skill. The sums run
    // in double or int before they are printed, for example 15 * 700 = 10500 ms, shown as 10.5
    // seconds.
    const SkillRow skills[] = {
        {"Builder", "builder", "wibbo_03.TGA",
         "Lays a stair of bricks ahead of itself, one brick every " + seconds(builderPeriodMs) + " seconds, each " +
             std::to_string(brickAdvance) + " pixels further on and " + std::to_string(brickRise) +
             " pixels higher. A run has " + std::to_string(builderRun) + " bricks and takes " +
             seconds(builderRun * builderPeriodMs) + " seconds: a stair " + std::to_string(builderRun * brickAdvance) +
             " pixels long and " + std::to_string(builderRun * brickRise) + " high. From the " +
             std::to_string(builderWarningFrom) + "th brick on, each rings a warning blip. Click a builder that has "
             "laid " + std::to_string(builderWarningFrom + 1) + " bricks or more with the Builder again and it goes on "
             "for another run. A builder whose way is blocked stops and walks on.",
         "a walker that stands on ground (not while falling or floating)"},
        {"Blocker", "blocker", "wibbo_05.TGA",
         "Stands still at once, with its arms spread inside a post of solid ground, three pixels wide and eight high, "
         "that every other Wibbo turns back at. It stands for the rest of the level, and only its own bomb ends it: "
         "give the blocker the Bomber (or press the nuke) and " + seconds(fuseMs) + " seconds later it explodes, and "
         "its crater takes the whole post with it, so the way is open again. What blocks is the post, not the Wibbo: "
         "a tunnel or another Wibbo's crater through the post lets the others pass while the blocker goes on standing.",
         "a walker"},
        {"Tunneler", "tunneler", "wibbo_07.TGA",
         "Digs its way straight ahead, a bite of about 11 &times; 12 pixels every " + seconds(digPeriodMs) +
             " seconds, " + std::to_string(digBite) + " pixels further each: " + std::to_string(digRun) + " bites, " +
             std::to_string(digRun * digBite) + " pixels in " + seconds(digRun * digPeriodMs) + " seconds. Every bite "
             "also scrapes the top row of the floor under its feet, so it does not stop on the far side of a wall or "
             "on open floor: it makes all ten bites and cuts a trench one pixel deep. It keeps its height while it "
             "digs, over a gap too. It stops early only when a bite finds nothing at all to dig, so given in mid-air "
             "the skill is spent and nothing happens. A wall up to about " + std::to_string(digRun * digBite) +
             " pixels thick is cut through in one run; in a thicker one the run ends inside and the Wibbo turns back.",
         "a walker"},
        {"Bomber", "bomber", "wibbo_01.TGA",
         "Lights a " + seconds(fuseMs) + "-second fuse, counted down over its head; the Wibbo goes on with what it "
             "did, so a walker explodes " + figure(walkStep * fuseMs / walkerPeriodMs) + " pixels further on. Then it "
             "blasts a round crater about 17 pixels across into the ground; the Wibbo itself is lost.",
         "any Wibbo, once"},
        {"Digger", "digger", "wibbo_09.TGA",
         "Digs straight down, a bite every " + seconds(digPeriodMs) + " seconds, " + std::to_string(digBite) +
             " pixels deeper each: " + std::to_string(digRun) + " bites, " + std::to_string(digRun * digBite) +
             " pixels in " + seconds(digRun * digPeriodMs) + " seconds, at most. When a bite finds nothing left to dig, "
             "because it has broken through into a hollow, it stops and falls: mind the depth of the hollow, since a "
             "fall of " + std::to_string(deadlyFall) + " pixels or more is fatal. A floor thicker than " +
             std::to_string(digRun * digBite) + " pixels keeps the digger at the bottom of its shaft.",
         "a walker"},
        {"Floater", "floater", "wibbo_11.TGA",
         "Carries an umbrella that opens once it has fallen " + std::to_string(umbrellaOpensAfter) +
             " pixels: a floater survives a fall of any height, coming down " +
             perSecond(floatCycleRows, floatCycleSteps * walkerPeriodMs) + " pixels a second. It keeps the umbrella.",
         "any Wibbo, once"},
        {"Climber", "climber", "wibbo_13.TGA",
         "Climbs straight up any wall it meets instead of turning back, " + perSecond(climbStep, walkerPeriodMs) +
             " pixels a second, and walks on at the top. An overhang does not stop it: it climbs on up through the "
             "ground above. It keeps the skill, so it also climbs the next wall, including one at the edge of the "
             "field that it can top and then walk off.",
         "any Wibbo, once"},
    };

    const std::string path = gameDir + "/help/index.htm";
    // Must come before the skills loop, because pictogramImage writes into help/ long before the
    // page is opened. The ofstream at the end needs the folder too, since it doesn't create one.
    makeParentFolders(path);  // the pictures go there first

    // The whole page is gathered in memory and the file is opened only once the text is complete.
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Wibbos &ndash; Help</title>\n<style>";
    page += style;
    // Each link here needs a matching id in one of the parts: goal, controls, start and designers
    // in the fixed texts, pace and levels in the two functions, skills in the heading added below.
    // A renamed id gives no error, just a link that goes nowhere.
    page += "</style>\n</head>\n<body>\n<header><h1>Wibbos</h1><p>a puzzle of small walkers &ndash; help for players "
            "and level makers</p></header>\n"
            "<nav><a href=\"#goal\">Goal</a><a href=\"#pace\">Pace</a><a href=\"#skills\">Skills</a><a href=\"#controls\">Mouse and keys</a>"
            "<a href=\"#start\">Starting</a><a href=\"#levels\">Levels</a><a href=\"#designers\">Making levels</a>"
            "</nav>\n<main>\n";
    // From here on the parts are added in the order of the navigation links: goal, pace, skills,
    // controls, start, levels, designers.
    page += playersPart;
    page += pacePart();
    page += "\n<h2 id=\"skills\">The seven skills</h2>\n<p>In panel order, left to right. A skill is used up only "
            "when the clicked Wibbo takes it.</p>\n<table>\n<tr><th>Button</th><th>Wibbo</th><th>Skill</th><th>What it does</th>"
            "<th>Who can take it</th></tr>\n";
    // Gathers failures instead of returning at the first one, so a single bad picture still leaves
    // the other pictures and a complete page on disk.
    bool pictures = true;
    for (int k = 0; k < 7; ++k) {
        const SkillRow& s = skills[k];
        // Called in a statement of its own rather than inside the && below, which would skip the
        // call, and with it the remaining pictures, as soon as pictures is false.
        std::string button = pictogramImage(gameDir, k, s.button);
        pictures = pictures && !button.empty();
        // Either picture may be an empty string, which leaves that cell blank without upsetting
        // the columns. The skill's name doubles as the sprite's alt text.
        page += std::string("<tr><td class=\"button\">") + button + "</td><td class=\"pic\">" +
                spriteImage(gameDir, s.sprite, s.name) + "</td><td><b>" + s.name + "</b></td><td>" + s.does +
                "</td><td>" + s.who + "</td></tr>\n";
    }
    page += "</table>\n<p>Bomber, Floater and Climber can be given on top of any job: a climbing builder, a "
            "floating bomber. Only the Builder asks that the Wibbo is not in the air.</p>\n";
    // Number 7 comes after the seven skills. The nuke is no skill that a Wibbo takes and has no
    // sprite, so it gets a small table of its own instead of a row in the array.
    std::string nuke = pictogramImage(gameDir, 7, "nuke");
    pictures = pictures && !nuke.empty();
    page += "<table>\n<tr><td class=\"button\">" + nuke + "</td><td>The eighth button, marked <b>XX</b>, is the "
            "<b>nuke</b>: it lights a fuse on every Wibbo at once. Press it when nobody more can be saved, or once "
            "the quota is in (see <a href=\"#controls\">Mouse and keys</a>).</td></tr>\n</table>\n";
    page += controlsPart;
    page += startPart;
    // Built afresh on each run, so a level added to levelDesigns() shows up in the table without a
    // change here.
    page += levelList();
    page += designersPart;
    page += "</main>\n</body>\n</html>\n";

    // Binary mode keeps the line ends as they are in the string on every platform, and trunc
    // replaces the page of an earlier run.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << page;
    // A file that couldn't be opened has already put the stream into its failed state, so that
    // case gives false here as well.
    return pictures && static_cast<bool>(out);
}
