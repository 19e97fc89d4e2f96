/*
 * Turns the text of a song file into a Song. readSong hands each line to a Reader, which splits it
 * into keyword, head and body and calls the member function listed for that keyword; these fill in
 * one Song that finish checks at the end. Pads, patterns and sections are looked up by name as a
 * line is read, so a name has to be defined on an earlier line than its use. A mistake is thrown
 * as std::invalid_argument from wherever it is noticed, and readSong adds the path and line
 * number.
 */
#include "Song.h"

#include "Music.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace kitbuilder {
namespace {

using Words = std::vector<std::string>;
template <typename T>
using Row = std::pair<std::string_view, T>;

// Eight steps of half a beat make the four beats of BeatsPerBar, so change these together.
constexpr std::size_t StepsPerBar = 8;
constexpr double BeatsPerStep = 0.5;
constexpr int LoudVelocity = 110;
constexpr int SoftVelocity = 72;
// In beats: 16 bars of 4, which the message in readPad spells out in words.
constexpr double LongestSound = 64;
/// A loop is a backing, so it stands behind what is played over it.
constexpr float LoopLevel = 0.6f;

constexpr Row<Pad::Color> Colors[] = {{"blue", Pad::Color::Blue},
                                      {"green", Pad::Color::Green},
                                      {"pink", Pad::Color::Pink},
                                      {"orange", Pad::Color::Orange},
                                      {"purple", Pad::Color::Purple}};
constexpr Row<Pad::Behaviour> Behaviours[] = {
    {"shot", Pad::Behaviour::Shot}, {"hold", Pad::Behaviour::Hold}, {"loop", Pad::Behaviour::Loop}};
constexpr Row<Cover::Motif> Motifs[] = {{"sun", Cover::Motif::Sun},
                                        {"rings", Cover::Motif::Rings},
                                        {"bars", Cover::Motif::Bars},
                                        {"waves", Cover::Motif::Waves},
                                        {"dots", Cover::Motif::Dots}};
constexpr Row<const char*> Difficulties[] = {{"easy", "easy"}, {"medium", "medium"}, {"hard", "hard"}};
// From the keyword to the type stored in the Lesson. readLesson looks up its own keyword here, so
// a keyword that leads to it in readLine needs a row here too.
constexpr Row<const char*> LessonTypes[] = {{"lesson", "normal"},
                                            {"showtime", "showtime"},
                                            {"showtime-partial", "showtime_partial"},
                                            {"showtime-full", "showtime_full"}};

// The message is built before the condition is tested, so its text must be valid to compute even
// when the condition fails.
void require(bool condition, const std::string& mistake) {
    if (!condition)
        throw std::invalid_argument(mistake);
}

// Empty text gives no parts, and a separator at the very end adds no empty part. Two in a row do
// give an empty part, which the callers then look up as a name.
Words split(const std::string& text, char separator) {
    Words parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

// The limits decide the type: 1 and 64 read an int, 40.0 and 200.0 a double. The whole text must
// be used up, so "12x" is refused, and so is "nan", which fails both comparisons.
template <typename Number>
Number parseNumber(const std::string& text, Number least, Number most) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    std::ostringstream mistake;
    mistake << "'" << text << "' is not a number from " << least << " to " << most;
    require(error == std::errc() && end == text.data() + text.size() && number >= least && number <= most,
            mistake.str());
    return number;
}

/// Takes "<mark><rest>" off the end of `word`, and returns the rest.
std::optional<std::string> takeSuffix(std::string& word, char mark) {
    const auto at = word.find(mark);
    if (at == std::string::npos)
        return std::nullopt;
    // May be empty, as for "C4?". That still differs from std::nullopt, and addNotes relies on it
    // to tell a soft note from a loud one.
    std::string rest = word.substr(at + 1);
    word.erase(at);
    return rest;
}

/// Writes out each "word*n".
Words expandRepeats(const Words& words) {
    Words expanded;
    // A copy, because takeSuffix shortens it. The count must come last: "A3/2*3" becomes "A3/2"
    // three times, while "A3*3/2" fails because "3/2" is not a number.
    for (std::string word : words) {
        const int count = parseNumber(takeSuffix(word, '*').value_or("1"), 1, 64);
        expanded.insert(expanded.end(), static_cast<std::size_t>(count), word);
    }
    return expanded;
}

Rgb parseRgb(const std::string& text) {
    // Checked first because std::stoi alone would accept a sign or stop quietly at a bad digit.
    // "9D6BFF" gives 157, 107 and 255.
    require(text.size() == 6 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos,
            "'" + text + "' is not a colour such as 9D6BFF");
    const auto byte = [&](std::size_t at) {
        return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16));
    };
    return {byte(0), byte(2), byte(4)};
}

// Shifts the added hits by the length so far, so that length may grow only after the loop: onto a
// passage of 4 beats, a hit at 1.5 lands on 5.5. The two must be different objects, since the loop
// would otherwise read the vector it is growing.
void append(Passage& passage, const Passage& more) {
    for (const Hit& hit : more.hits)
        passage.hits.push_back({passage.length + hit.beat, hit.pad});
    passage.length += more.length;
}

/// Reads a song line by line. A line is a keyword, its words and, for some, ":" and a body.
class Reader {
public:
    void readLine(const std::string& line) {
        std::istringstream stream(line);
        const Words words{std::istream_iterator<std::string>(stream), {}};
        if (words.empty() || words.front().starts_with('#'))
            return;
        // The colon counts only as a word of its own, with space on both sides. Without one, the
        // head takes the rest of the line and the body is empty.
        const auto colon = std::find(words.begin() + 1, words.end(), ":");
        head_.assign(words.begin() + 1, colon);
        body_.assign(colon == words.end() ? colon : colon + 1, words.end());
        keyword_ = words.front();

        // The functions take no arguments: they read keyword_, head_ and body_, which must
        // therefore be set before the call.
        static constexpr Row<void (Reader::*)()> Keywords[] = {{"id", &Reader::readId},
                                                               {"title", &Reader::readTitle},
                                                               {"artist", &Reader::readArtist},
                                                               {"style", &Reader::readStyle},
                                                               {"difficulty", &Reader::readDifficulty},
                                                               {"tempo", &Reader::readTempo},
                                                               {"key", &Reader::readKey},
                                                               {"cover", &Reader::readCover},
                                                               {"pad", &Reader::readPad},
                                                               {"choke", &Reader::readChoke},
                                                               {"pattern", &Reader::readPattern},
                                                               {"section", &Reader::readSection},
                                                               {"song", &Reader::readArrangement},
                                                               {"lesson", &Reader::readLesson},
                                                               {"showtime", &Reader::readLesson},
                                                               {"showtime-partial", &Reader::readLesson},
                                                               {"showtime-full", &Reader::readLesson}};
        (this->*lookUp(Keywords, keyword_, "keyword"))();
    }

    Song finish() const {
        // Zero and empty are the values a Song starts with, so they mean that the line was
        // missing. Artist and cover may be left out.
        require(song_.id && !song_.title.empty() && !song_.style.empty() && !song_.difficulty.empty() &&
                    song_.tempo > 0,
                "a song needs an id, a title, a style, a difficulty and a tempo");
        // Hits can come only from names in padIndices_, so this also ensures that there is a pad.
        require(!song_.arrangement.hits.empty() && !song_.lessons.empty(), "a song needs a 'song' line and a lesson");
        return song_;
    }

private:
    void expect(std::size_t words, const std::string& form) const {
        require(head_.size() == words, "expected: " + keyword_ + ' ' + form);
    }

    // The words of the head joined by single spaces, however they were spaced in the file. The
    // first word brings a leading space too, which substr drops.
    std::string text() const {
        require(!head_.empty(), "expected: " + keyword_ + " TEXT");
        std::string joined;
        for (const auto& word : head_)
            joined += ' ' + word;
        return joined.substr(1);
    }

    // Starts at 1, because finish takes 0 for a missing id.
    void readId() { song_.id = parseNumber(text(), 1, 1000000); }
    void readArtist() { song_.artist = text(); }
    void readStyle() { song_.style = text(); }
    void readDifficulty() { song_.difficulty = lookUp(Difficulties, text(), "difficulty"); }
    void readTempo() { song_.tempo = parseNumber(text(), 40.0, 200.0); }

    void readTitle() {
        song_.title = text();
        require(std::all_of(song_.title.begin(), song_.title.end(),
                            [](unsigned char c) { return std::isalnum(c) || c == ' '; }),
                "a title becomes a file name, so it may hold only letters, digits and spaces");
    }

    // Notes are checked against the scale while their pad is read, so a key line affects the pads
    // after it and not those before.
    void readKey() {
        expect(2, "TONIC MODE");
        scale_ = parseScale(head_[0], head_[1]);
    }

    void readCover() {
        expect(3, "MOTIF COLOUR COLOUR");
        song_.cover = {lookUp(Motifs, head_[0], "motif"), parseRgb(head_[1]), parseRgb(head_[2])};
    }

    void readPad() {
        expect(5, "NUMBER NAME COLOUR BEHAVIOUR INSTRUMENT : NOTES");
        Pad pad;
        // Numbers run from 1 to 24, and those from 13 are on page B. A pad begins in a group of
        // its own, so until a choke line joins it to others it is cut off only by itself.
        pad.number = pad.group = parseNumber(head_[0], 1, 2 * PadsPerPage);
        pad.name = head_[1];
        pad.color = lookUp(Colors, head_[2], "colour");
        pad.behaviour = lookUp(Behaviours, head_[3], "behaviour");
        pad.instrument = parseInstrument(head_[4]);
        for (const Pad& other : song_.pads)
            require(other.number != pad.number && other.name != pad.name, "that pad number or name is taken");
        for (const auto& word : expandRepeats(body_))
            addNotes(pad, word);
        require(!pad.notes.empty() && pad.length <= LongestSound, "a pad needs a note, and at most 16 bars");

        // Settled after the notes are read, because addNotes is what adds up pad.length.
        const bool loops = pad.behaviour == Pad::Behaviour::Loop;
        require(loops == (pad.color == Pad::Color::Blue), "loops, and only loops, are blue");
        // The remainder is compared exactly: 8 beats pass, 6 leave 2 and fail. Note lengths that a
        // double holds exactly, such as 0.5 or 0.125, are sure to add up.
        require(!loops || std::fmod(pad.length, BeatsPerBar) == 0, "a loop must fill a whole number of bars");
        // Recording trims the silence off the front of a pad, so a leading rest would be lost and
        // the notes would shift. front() relies on the check above that there is a note.
        require(pad.notes.front().start == 0, "a pad must sound at once, so it cannot begin with a rest");
        // Must follow addNotes, which replaces the level of a drum pad and would undo this. A loop
        // of level 1 ends at 0.6.
        pad.instrument.level *= loops ? LoopLevel : 1;
        // The size before push_back is the index the pad is about to take.
        padIndices_[pad.name] = song_.pads.size();
        song_.pads.push_back(pad);
    }

    /// `word` is "A3+C4?/2": notes that sound together, soft ones marked "?", for so many beats. "." is a rest.
    void addNotes(Pad& pad, std::string word) const {
        // For "A3+C4?/2" the length is 2 and both notes start at the present end of the pad, A3 at
        // velocity 110 and C4 at 72; then the pad grows by 2 beats. The length comes off first, so
        // "./2" is a rest of two beats.
        const double length = parseNumber(takeSuffix(word, '/').value_or("1"), 0.125, LongestSound);
        for (std::string name : word == "." ? Words() : split(word, '+')) {
            const int velocity = takeSuffix(name, '?') ? SoftVelocity : LoudVelocity;
            const bool isDrum = pad.instrument.bank == Instrument::DrumBank;
            // A drum pad stands as loud as its loudest drum. The first note starts from 0 so that
            // the instrument's own level does not count.
            if (isDrum)
                pad.instrument.level = std::max(pad.notes.empty() ? 0 : pad.instrument.level, parseDrum(name).level);
            pad.notes.push_back(
                {pad.length, length, isDrum ? parseDrum(name).key : parsePitch(name, scale_), velocity});
        }
        pad.length += length;
    }

    void readChoke() {
        require(head_.size() > 1, "expected: choke PAD PAD...");
        // The first pad's group is given to the others. Pads that shared a group with one of
        // those, but are not named here, stay behind: after "choke a b", "choke b c" joins all
        // three, while "choke c b" takes b away from a.
        const int group = song_.pads[lookUp(padIndices_, head_.front(), "pad")].group;
        for (const auto& name : head_)
            song_.pads[lookUp(padIndices_, name, "pad")].group = group;
    }

    void readPattern() {
        expect(1, "NAME : STEPS | STEPS");
        Passage pattern;
        // Closes the last bar, so that it is counted like the others. A "|" written at the end
        // would thus make an empty bar and be refused, as is an empty body.
        body_.emplace_back("|");
        std::size_t stepsInBar = 0;
        for (const auto& step : expandRepeats(body_)) {
            if (step == "|") {
                require(std::exchange(stepsInBar, 0) == StepsPerBar, "each bar of a pattern has eight steps");
                continue;
            }
            // The length so far is the beat of this step: the fifth step of a pattern falls on
            // beat 2. Names joined by "+" share that beat.
            for (const auto& name : step == "." ? Words() : split(step, '+'))
                pattern.hits.push_back({pattern.length, lookUp(padIndices_, name, "pad")});
            pattern.length += BeatsPerStep;
            ++stepsInBar;
        }
        define(pattern);
    }

    /// Patterns played together; the shorter ones repeat.
    void readSection() {
        expect(1, "NAME : PATTERNS");
        Passage section;
        // The longest pattern sets the length, so it must be known before any is repeated.
        for (const auto& name : body_)
            section.length = std::max(section.length, passage(name).length);
        for (const auto& name : body_) {
            Passage repeated;
            // Ends because define refuses a passage without hits, so each length here is above
            // zero. A pattern of 4 beats fills a section of 8 in two passes; one of 8 in a section
            // of 12 reaches 16 and is refused.
            while (repeated.length < section.length)
                append(repeated, passage(name));
            require(repeated.length == section.length, name + " does not repeat evenly within the section");
            section.hits.insert(section.hits.end(), repeated.hits.begin(), repeated.hits.end());
        }
        // The patterns were added one after another, but the page check in sequence and the final
        // mix expect hits in time order. Being stable, the sort keeps hits on one beat in the
        // order their patterns were named.
        std::stable_sort(section.hits.begin(), section.hits.end(),
                         [](const Hit& a, const Hit& b) { return a.beat < b.beat; });
        define(section);
    }

    void readArrangement() { song_.arrangement = sequence(); }
    void readLesson() { song_.lessons.push_back({lookUp(LessonTypes, keyword_, "lesson type"), sequence()}); }

    /// The body's patterns and sections, one after another.
    Passage sequence() const {
        expect(0, ": PATTERNS OR SECTIONS");
        Passage whole;
        for (const auto& name : expandRepeats(body_))
            append(whole, passage(name));
        require(!whole.hits.empty(), "there is nothing to play");
        // Done on the joined passage, so that it also covers the seams between its parts. With a
        // hit on page A at beat 3, one on page B at 3.5 is refused and one at 4 is allowed.
        for (std::size_t i = 1; i < whole.hits.size(); ++i) {
            const Hit& before = whole.hits[i - 1];
            const Hit& after = whole.hits[i];
            require(song_.pads[before.pad].isOnPageB() == song_.pads[after.pad].isOnPageB() ||
                        after.beat - before.beat >= 1,
                    "a page switch needs a free beat before it");
        }
        return whole;
    }

    Passage passage(const std::string& name) const { return lookUp(passages_, name, "pattern or section"); }

    // Patterns and sections share one set of names. emplace leaves an existing entry alone and
    // reports it, so a name keeps its first meaning.
    void define(const Passage& passage) {
        require(!passage.hits.empty(), "there is nothing to play");
        require(passages_.emplace(head_[0], passage).second, "the name " + head_[0] + " is taken");
    }

    Song song_;
    Scale scale_;
    // From a pad's name to its index in song_.pads. Hits store these indices, so pads may be
    // appended but not reordered or removed.
    std::map<std::string, std::size_t> padIndices_;
    std::map<std::string, Passage> passages_;
    std::string keyword_;
    Words head_;
    Words body_;
};

} // namespace

// Titles that differ only in case give the same slug, which readSongs refuses because files are
// named by it. The inner cast is needed because std::tolower is undefined for negative values.
std::string Song::slug() const {
    std::string slug = title;
    for (char& c : slug)
        c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return slug;
}

Song readSong(const std::string& path) {
    std::ifstream file(path);
    struct stat status {};
    if (!file || stat(path.c_str(), &status) != 0)
        throw std::runtime_error(path + ": cannot be read");
    int lineNumber = 0;
    try {
        Reader reader;
        for (std::string line; std::getline(file, line);) {
            ++lineNumber;
            reader.readLine(line);
        }
        // A mistake found here is about the song as a whole, and is reported at the last line of
        // the file.
        Song song = reader.finish();
        // Kept to at least 1, so that it differs from the 0 a Song starts with.
        song.updateTime = std::max<std::int64_t>(status.st_mtime, 1);
        return song;
    } catch (const std::invalid_argument& mistake) {
        throw std::runtime_error(path + ':' + std::to_string(lineNumber) + ": " + mistake.what());
    }
}

} // namespace kitbuilder
