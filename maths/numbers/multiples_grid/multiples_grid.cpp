/*
 * Runs a grid game in which the player marks the multiples of a drawn number, and a separate panel
 * that answers questions about a typed number. Each tile reads its number from its own label and
 * holds its own mark; the game manager gathers the marked numbers at submit. A submit leads to a
 * point or a lost life, then to a fresh question with the marks cleared, until the lives run out
 * and the tiles are hidden. The learn panel shares just the text trimming with the grid, and needs
 * the prime list built in its start before it can factor.
 */
#include "maths/numbers/multiples_grid/multiples_grid.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"

namespace Class6::PlayingWithNumbers {

namespace {

// Drops everything from a '<' to the next '>', so "<b>12</b>" gives "12". After an unclosed '<'
// the rest of the text is lost.
std::string withoutTags(const std::string& s) {
    std::string out;
    bool inTag = false;
    for (char ch : s) {
        if (ch == '<')
            inTag = true;
        else if (ch == '>')
            inTag = false;
        else if (!inTag)
            out += ch;
    }
    return out;
}

// Blank text ends with b equal to e and gives an empty string. The casts are needed because
// std::isspace is undefined for negative char values.
std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

}  // namespace

// ---- tile ----

void c_NumberValue::set_g_num(int value) {
    _num = value;
    if (engine::fieldSet(*this, g_numText, "g_numText")) g_numText->text = std::to_string(value);
}

// The mark is stored before the colour is looked up, so a tile with too few cols still counts as
// marked in f_Submit.
void c_NumberValue::set_isSelected(bool value) {
    _isSelected = value;
    const size_t slot = value ? 1 : 0;
    if (slot >= cols.size()) {
        engine::log::error(describe() + ": field cols has no colour " + std::to_string(slot));
        return;
    }
    if (mesh) mesh->material().color = cols[slot];
}

// The renderer is fetched first, because set_isSelected paints through it.
void c_NumberValue::awake() {
    mesh = gameObject().getComponent<engine::Renderer>();
    set_isSelected(false);
}

// The label is the source of the tile's number. Tags and blanks go first because from_chars
// accepts neither, and the parse must reach the last character: "12a" is refused and _num keeps
// its value.
void c_NumberValue::start() {
    if (!engine::fieldSet(*this, g_numText, "g_numText")) return;
    const std::string shown = trimmed(withoutTags(g_numText->text));
    int value = 0;
    auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    if (ec != std::errc() || end != shown.data() + shown.size()) {
        engine::log::error(describe() + ": field g_numText holds \"" + g_numText->text +
                           "\", not a whole number");
        return;
    }
    // This also writes the bare digits back, so a label of "<b>12</b>" becomes "12".
    set_g_num(value);
}

// One press can arrive as both onMouseDown and onMouseEnter in the same frame. A second flip would
// undo the first, so the frame number lets one through.
void c_NumberValue::flipOncePerFrame() {
    const int frame = engine::time().frameCount;
    if (frame == lastFlipFrame_) return;
    lastFlipFrame_ = frame;
    set_isSelected(!_isSelected);
}

void c_NumberValue::onMouseDown() {
    flipOncePerFrame();
}

void c_NumberValue::onMouseEnter() {
    // Marks by sweeping need button 0 held down; plain hovering changes nothing.
    if (world().input().getMouseButton(0)) flipOncePerFrame();
}

void c_NumberValue::declare(engine::TypeBuilder<c_NumberValue>& t) {
    t.field("g_numText", &c_NumberValue::g_numText).field("cols", &c_NumberValue::cols);
}

// ---- game ----

void c_gameManager::writeText(const engine::Ref<engine::Text>& label, const char* field,
                              const std::string& value) {
    if (engine::fieldSet(*this, label, field)) label->setText(value);
}

void c_gameManager::showTiles(bool visible) {
    for (size_t i = 0; i < g_numberArray.size(); ++i) {
        if (engine::fieldSet(*this, g_numberArray[i], "g_numberArray[" + std::to_string(i) + "]"))
            g_numberArray[i]->gameObject().setActive(visible);
    }
}

void c_gameManager::awake() {
    if (gameOverPanel) gameOverPanel->setActive(false);
    chances = 3;
    score = 0;
    showTiles(false);
}

void c_gameManager::start() {
    startStep(CreateNumbers());
    ResetStage();
}

// Reveals the tiles one after another, 0.02 seconds apart, so 100 tiles take about 2 seconds. The
// closing function() clears any mark made meanwhile.
engine::Step c_gameManager::CreateNumbers() {
    for (size_t i = 0; i < g_numberArray.size(); ++i) {
        if (g_numberArray[i]) g_numberArray[i]->gameObject().setActive(true);
        co_await engine::seconds(0.02f);
    }
    function();
}

// Draws a new question and leaves the marks alone; function() clears those. chances and score must
// be set before the call, since their labels are rewritten here.
void c_gameManager::ResetStage() {
    UpdateLives();
    UpdateScore();
    if (gameOverPanel) gameOverPanel->setActive(false);
    // The upper bound is excluded, so the question is 2 to 12.
    questionVal = engine::random().range(2, 13);
    writeText(questionText, "questionText", "Select all multiples of " + std::to_string(questionVal));
}

void c_gameManager::function() {
    showTiles(true);
    for (auto& tile : g_numberArray)
        if (tile) tile->set_isSelected(false);
}

void c_gameManager::UpdateLives() {
    writeText(livesText, "livesText", "Lives : " + std::to_string(chances));
}

void c_gameManager::UpdateScore() {
    writeText(ScoreText, "ScoreText", "Score : " + std::to_string(score));
}

void c_gameManager::GameOver() {
    if (engine::fieldSet(*this, gameOverPanel, "gameOverPanel")) gameOverPanel->setActive(true);
    showTiles(false);
}

void c_gameManager::f_Submit() {
    g_SubmitList.clear();
    for (auto& tile : g_numberArray)
        if (tile && tile->isSelected()) g_SubmitList.push_back(tile->g_num());
    // How many multiples the grid holds if its tiles carry 1 to N: for 100 tiles and question 7,
    // 100 / 7 gives 14. Fewer marks than that fail without a look at the numbers.
    const int expected = questionVal > 0 ? static_cast<int>(g_numberArray.size()) / questionVal : 0;
    bool right = false;
    if (static_cast<int>(g_SubmitList.size()) < expected) {
        engine::log::info("some multiples missing");
    } else {
        // With enough marks, a single number that is no multiple spoils the answer: 14 marks with
        // a 15 among them fail for 7. The tests of questionVal also keep the % from dividing by
        // zero.
        right = questionVal > 0;
        for (int v : g_SubmitList)
            if (questionVal <= 0 || v % questionVal != 0) right = false;
    }
    if (right) {
        answers_.verdict(true);
        ++score;
        UpdateScore();
        ResetStage();
        function();
        startStep(showingtxt("Right Answer...", 1));
        return;
    }
    answers_.verdict(false);
    --chances;
    UpdateLives();
    // After the last life no question is drawn, because ResetStage would hide the panel that
    // GameOver has just shown.
    if (chances <= 0) {
        GameOver();
    } else {
        ResetStage();
        function();
    }
    startStep(showingtxt("Wrong Answer...", 0));
}

// x is taken by value because the step lives on after the caller's temporary is gone; a reference
// would dangle. A y of 1 gives green, any other value red.
engine::Step c_gameManager::showingtxt(std::string x, int y) {
    if (Reporttxt) {
        Reporttxt->setText(x);
        Reporttxt->color = y == 1 ? engine::Color::green() : engine::Color::red();
    }
    co_await engine::seconds(1.f);
    if (Reporttxt) Reporttxt->setText("");
}

// Works from a running game as well as a lost one: ResetStage hides the game-over panel and
// function() brings back the tiles that GameOver hid.
void c_gameManager::f_ResetGame() {
    chances = 3;
    score = 0;
    ResetStage();
    function();
}

void c_gameManager::declare(engine::TypeBuilder<c_gameManager>& t) {
    t.field("g_numberArray", &c_gameManager::g_numberArray)
        .field("questionText", &c_gameManager::questionText)
        .field("livesText", &c_gameManager::livesText)
        .field("ScoreText", &c_gameManager::ScoreText)
        .field("Reporttxt", &c_gameManager::Reporttxt)
        .field("gameOverPanel", &c_gameManager::gameOverPanel)
        .op("f_Submit", &c_gameManager::f_Submit)
        .op("f_ResetGame", &c_gameManager::f_ResetGame);
}

// ---- learn ----

std::optional<int> c_LearnManager::wholeNumber(const std::string& text) {
    const std::string s = trimmed(text);
    if (s.empty()) return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    // Parsing in 64 bits reads "3000000000" without error, and this test then refuses it. Numbers
    // too long even for 64 bits fail in from_chars above.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

void c_LearnManager::show(const std::string& value) {
    if (engine::fieldSet(*this, g_ResultText, "g_ResultText")) g_ResultText->setText(value);
}

void c_LearnManager::start() {
    show("");
    AssignPrime();
}

// Collects the primes below 100 by trial division up to the root: for 97, d runs from 2 to 9, as
// 10 * 10 is more than 97. Clearing first keeps a repeated call from doubling the list.
void c_LearnManager::AssignPrime() {
    primenumbers.clear();
    for (int n = 2; n < 100; ++n) {
        bool prime = true;
        for (int d = 2; d * d <= n; ++d)
            if (n % d == 0) prime = false;
        if (prime) primenumbers.push_back(n);
    }
}

void c_LearnManager::f_ButtonClick(int n) {
    if (!engine::fieldSet(*this, g_NumberText, "g_NumberText")) return;
    const std::optional<int> read = wholeNumber(g_NumberText->text());
    // Unreadable text leaves both number and the shown result as they were.
    if (!read) return;
    number = *read;
    switch (n) {
        case 1:
            GetMultiples();
            break;
        case 2:
            GetFactors();
            break;
        case 3:
            CheckPrime(number);
            break;
        case 4:
            CheckEven();
            break;
        default:
            engine::log::warning(describe() + ": f_ButtonClick has no button " + std::to_string(n));
    }
}

void c_LearnManager::GetMultiples() {
    if (number > 25) {
        show("ENTER A NUMBER LESSER THAN 25");
        return;
    }
    if (number == 0) {
        show("ENTER A NUMBER GREATER THAN 0");
        return;
    }
    std::string s = "Multiples of " + std::to_string(number) + " are: ";
    for (int i = 1; i <= Length; ++i) {
        if (i > 1) s += ", ";
        // Negative numbers pass the limits above, and -2000000000 * 20 does not fit in 32 bits,
        // hence the 64-bit product.
        s += std::to_string(static_cast<std::int64_t>(number) * i);
    }
    show(s);
}

// Divides out the smallest prime that fits until 1 is left: 60 gives "2 x 2 x 3 x 5". As the input
// is at most 100, the primes below 100 are enough for any rest above 1.
void c_LearnManager::GetFactors() {
    if (number > 100) {
        show("Enter a number less than 100");
        return;
    }
    if (number == 0) {
        show("0 has no factors");
        return;
    }
    std::string list;
    int rest = number;
    while (rest > 1) {
        int factor = 0;
        for (int p : primenumbers) {
            if (rest % p == 0) {
                factor = p;
                break;
            }
        }
        // Reached if primenumbers is still empty. Without the break, the division below would be
        // by zero.
        if (factor == 0) {
            engine::log::error(describe() + ": no prime of primenumbers divides " + std::to_string(rest));
            break;
        }
        engine::log::info(std::to_string(factor));
        list += (list.empty() ? "" : " x ") + std::to_string(factor);
        rest /= factor;
    }
    show("Prime factors of " + std::to_string(number) + " are : " + list);
}

void c_LearnManager::CheckPrime(int x) {
    std::string phrase;
    if (x == 0) {
        phrase = " is not a prime number.";
    } else if (x == 1) {
        phrase = " is a unique number.";
    } else {
        // Numbers below 0 start as not prime and skip the loop. d is 64 bits wide because 46341 *
        // 46341 already passes the largest int, which x may be close to.
        bool prime = x >= 2;
        // Trial division to the square root gives the same answer as to the half.
        for (std::int64_t d = 2; prime && d * d <= x; ++d)
            if (x % d == 0) prime = false;
        phrase = prime ? " is a prime number." : " is not a prime number.";
    }
    show(std::to_string(x) + phrase);
}

void c_LearnManager::CheckEven() {
    // The remainder is compared with 0 and not with 1, since -3 % 2 is -1 in C++.
    show(std::to_string(number) + (number % 2 != 0 ? " is an odd number." : " is an even number."));
}

void c_LearnManager::declare(engine::TypeBuilder<c_LearnManager>& t) {
    t.field("g_NumberText", &c_LearnManager::g_NumberText)
        .field("g_ResultText", &c_LearnManager::g_ResultText)
        .field("Length", &c_LearnManager::Length)
        .op("f_ButtonClick", &c_LearnManager::f_ButtonClick);
}

}  // namespace Class6::PlayingWithNumbers
