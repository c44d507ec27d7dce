/*
 * Fetches a chapter's game history and draws it as animated bars and a win and loss pie. `start`
 * finds the grade's poster and asks for the history; the request runs as a step on the poster,
 * which also receives the totals and times. When the reply is in, the report is looked up again
 * through the static `instance`, as it may have gone in the meantime, and its two charts are
 * started. Each chart is a step of its own with its progress in a member, so a new reply can stop
 * and restart it.
 */
#include "shell/report/graphmaking.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/net/http.h"
#include "engine/net/request.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/preferences.h"
#include "play/server/server_requests.h"

namespace shell {

namespace {

// Bars are this tall (canvas units) for the longest game.
constexpr long long kFullBarHeight = 250;

// Holding t within 0 to 1 lets the animations overshoot: going from 0 to 250 with t at 1.08 gives
// exactly 250, not 270.
float lerpClamped(float from, float to, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return from + (to - from) * t;
}

// Where the back button goes when the stored chapter menu is outside the build (a chapter's menu
// keeps its index only while its bundle is loaded).
int backIndex(const engine::SceneManager& scenes, int stored) {
    // With 10 scenes in the build, a stored 4 is used as it is, while 12 or -1 leads to the home
    // scene, and to scene 0 if that is not in the build either.
    if (stored >= 0 && stored < scenes.sceneCountInBuildSettings()) return stored;
    const int home = scenes.buildIndexOf("MainHomeMenu");
    return home >= 0 ? home : 0;
}

}  // namespace

template <class Self, class Poster>
void GraphMakingBase<Self, Poster>::awake() {
    // The static's initialiser runs once per grade, however many reports are created, so the reset
    // that clears `instance` is registered a single time.
    static const bool resetRegistered = [] {
        engine::registerStaticReset([] { instance = nullptr; });
        return true;
    }();
    (void)resetRegistered;
    // The newest report takes over: a history reply is drawn on whichever one is set here.
    instance = static_cast<Self*>(this);
}

template <class Self, class Poster>
void GraphMakingBase<Self, Poster>::start() {
    if (chapter) chapter->setText(engine::prefs().getString("Chapter", ""));
    Poster* poster = Poster::_analytics.get();
    // The poster's static reference is tried first and the world is searched only if it is empty.
    // Without a poster there is no request, and only the heading is filled.
    if (!poster) poster = world().template findObjectOfType<Poster>();
    if (!poster) return;
    const std::string chapterName = engine::prefs().getString("chapterName", "");
    engine::guarded(*poster, "getData", [&] { getData(*poster, Poster::sentStudentId(), chapterName); });
}

template <class Self, class Poster>
std::string GraphMakingBase<Self, Poster>::emptyHistoryBody() {
    // The body is a default-made reply turned to JSON, so its keys follow the reply record.
    return engine::json::toJson(Reply{});
}

template <class Self, class Poster>
void GraphMakingBase<Self, Poster>::getData(Poster& poster, int student_id, const std::string& chapter_name) {
    // Grades that send no results have no history to ask for either.
    if constexpr (!Poster::reportsResults()) {
        (void)poster;
        (void)student_id;
        (void)chapter_name;
    } else {
        // Chapter names hold spaces ("Motion and Measurement"): sent raw they make no address at all.
        std::string url = Poster::resultsBase() + "find_games?student_id=" + std::to_string(student_id) +
                          "&chapter_name=" + requests::queryValue(chapter_name);
        poster.startStep(historyStep(engine::Ref<Poster>(&poster), std::move(url)));
    }
}

// The reference and address are taken by value because a coroutine keeps its parameters across a
// wait only as copies; references to the caller's objects could dangle.
template <class Self, class Poster>
engine::Step GraphMakingBase<Self, Poster>::historyStep(engine::Ref<Poster> poster, std::string url) {
    const std::string token = Poster::authorization();
    // Without a token no request is sent, and the charts are left alone.
    if (token.empty()) co_return;
    auto request = std::make_shared<engine::net::Request>("GET", std::move(url));
    request->setBody(emptyHistoryBody());
    request->setHeader("Content-Type", "application/json");
    request->setHeader("Authorization", token);
    engine::net::Http::of(engine::world()).send(request);
    co_await request;
    engine::log::info(request->text());
    // The poster can be destroyed during the wait, so its reference is tested again before
    // anything is written to it.
    if (requests::failed(*request) || !poster) co_return;

    Reply reply;
    // A reply that is not JSON is no history: the charts stay as they are.
    if (!engine::json::fromJson(request->text(), reply)) co_return;
    poster->totalWin = reply.data.totalWin;
    poster->TotalLoss = reply.data.totalLoss;
    // Each reply is the whole history: counting it on top of an earlier one would add it twice.
    poster->timeTaken.clear();
    for (const auto& game : reply.data.games) poster->timeTaken.push_back(game.timeTaken);

    // Looked up only now, after the wait. If the report has closed, the poster still keeps the new
    // totals.
    Self* report = instance.get();
    if (!report) co_return;
    const std::vector<int> times = poster->timeTaken;
    const int win = poster->totalWin;
    const int loss = poster->TotalLoss;
    engine::guarded(*report, "displayTop10", [&] { report->displayTop10(times); });
    engine::guarded(*report, "PieChart", [&] { report->PieChart(win, loss); });
}

template <class Self, class Poster>
void GraphMakingBase<Self, Poster>::displayTop10(std::vector<int> timetaken) {
    // A later reply redraws from the start rather than from where the last one stopped.
    if (bars_.valid()) stopStep(bars_);
    // `barAnimation` continues from the value it finds here, so without this reset a second run
    // would end at once.
    bartime = 0.f;
    bars_ = startStep(barAnimation(std::move(timetaken)));
}

template <class Self, class Poster>
void GraphMakingBase<Self, Poster>::PieChart(int win, int loss) {
    if (pie_.valid()) stopStep(pie_);
    // The pie's progress needs the same reset, for the same reason.
    ti = 0.f;
    pie_ = startStep(pieAnimation(win, loss));
}

template <class Self, class Poster>
void GraphMakingBase<Self, Poster>::backToMainMenu() {
    engine::SceneManager& scenes = world().scenes();
    // The index was stored by the chapter menu; with nothing stored it is 0.
    scenes.loadScene(backIndex(scenes, engine::prefs().getInt("MainMenu", 0)));
}

// Works in three stages: find the longest game, write the axis labels, then raise the bars. The
// first two handle one item per frame, so ten games and five labels take 15 frames before a bar
// moves.
template <class Self, class Poster>
engine::Step GraphMakingBase<Self, Poster>::barAnimation(std::vector<int> values) {
    int maximum = 0;
    for (int v : values) {
        if (v > maximum) maximum = v;
        co_await engine::nextFrame();
    }

    // The labels divide the longest time evenly: 60 with five labels gives a step of 12 and the
    // texts 12, 24, 36, 48 and 60.
    const float step = _yval.empty() ? 0.f : static_cast<float>(maximum) / static_cast<float>(_yval.size());
    float sum = 0.f;
    for (const auto& label : _yval) {
        sum += step;
        if (label) label->setText(engine::formatGeneral(sum));
        co_await engine::nextFrame();
    }

    // Games past the last bar or label have nothing to draw on.
    const size_t drawn = std::min(values.size(), std::max(_bar.size(), _rect.size()));
    // The test comes before the increase, so the last pass runs with `bartime` above 1, and the
    // clamp then sets each bar to its full height.
    while (bartime <= 1.f) {
        bartime += 5.f * engine::time().deltaTime();
        for (size_t i = 0; i < drawn; ++i) {
            const int v = values[i];
            // All games at 0 s (or less) have no longest one to scale to: the bars stay flat.
            const long long target = maximum > 0 ? static_cast<long long>(v) * kFullBarHeight / maximum : 0;
            const float height = lerpClamped(0.f, static_cast<float>(target), bartime);
            if (i < _bar.size() && _bar[i])
                if (engine::RectTransform* bar = _bar[i]->gameObject().rectTransform())
                    bar->sizeDelta.y = height;
            if (i < _rect.size() && _rect[i]) {
                engine::GameObject& holder = *_rect[i];
                // The label holder is moved to the height of its bar, so the number rises with it.
                if (engine::RectTransform* rect = holder.rectTransform()) rect->anchoredPosition.y = height;
                auto* text = holder.getComponent<engine::Text>();
                // The text may sit on the holder itself or on one of its children.
                if (!text) text = holder.template getComponentInChildren<engine::Text>();
                if (text)
                    text->setText(
                        std::to_string(static_cast<int>(lerpClamped(0.f, static_cast<float>(v), bartime))));
            }
            // The wait is inside the loop over the bars, so one bar moves per frame and a pass
            // over 10 bars takes 10 frames.
            co_await engine::nextFrame();
        }
        // With nothing to draw the pass must still give the frame back.
        if (drawn == 0) co_await engine::nextFrame();
    }
}

// Turns the counts into shares and fills both images together. Progress grows by half the frame
// time each frame, so the pie takes about two seconds of game time.
template <class Self, class Poster>
engine::Step GraphMakingBase<Self, Poster>::pieAnimation(int win, int loss) {
    winCount = static_cast<float>(win);
    LossCount = static_cast<float>(loss);
    const float total = winCount + LossCount;
    // No games yet: an empty pie rather than 0/0.
    const float winShare = total != 0.f ? winCount / total : 0.f;
    const float lossShare = total != 0.f ? LossCount / total : 0.f;
    if (totalWin) totalWin->setText("Total Win (" + std::to_string(win) + ")");
    if (totalLoss) totalLoss->setText("Total Loss (" + std::to_string(loss) + ")");
    while (ti <= 1.f) {
        ti += 0.5f * engine::time().deltaTime();
        if (winImg) winImg->setFillAmount(lerpClamped(0.f, winShare, ti));
        // The loss image is filled to the sum of both shares, so its own share is the part beyond
        // the win image. With 6 wins and 2 losses the win image stops at 0.75 and this one at 1.
        if (lossImg) lossImg->setFillAmount(lerpClamped(0.f, winShare + lossShare, ti));
        co_await engine::nextFrame();
    }
}

// `totalWin` and `totalLoss` here are the report's text labels; the poster's members with similar
// names hold the numbers.
template <class Self, class Poster>
void GraphMakingBase<Self, Poster>::declareFields(engine::TypeBuilder<Self>& t) {
    t.field("winCount", &Self::winCount)
        .field("LossCount", &Self::LossCount)
        .field("winImg", &Self::winImg)
        .field("lossImg", &Self::lossImg)
        .field("_bar", &Self::_bar)
        .field("_rect", &Self::_rect)
        .field("_yval", &Self::_yval)
        .field("bartime", &Self::bartime)
        .field("ti", &Self::ti)
        .field("totalWin", &Self::totalWin)
        .field("totalLoss", &Self::totalLoss)
        .field("chapter", &Self::chapter)
        .op("backToMainMenu", &Self::backToMainMenu);
}

// Each line ties a grade's report to the poster of the same grade, whose address, token and
// student it uses.
template class GraphMakingBase<Class6::graphmaking, Class6::Analytics>;
template class GraphMakingBase<Class7::graphmaking, Class7::Analytics>;
template class GraphMakingBase<Class8::graphmaking, Class8::Analytics>;
template class GraphMakingBase<Class9::graphmaking, Class9::Analytics>;

}  // namespace shell

void Class6::graphmaking::declare(engine::TypeBuilder<graphmaking>& t) {
    declareFields(t);
}
void Class7::graphmaking::declare(engine::TypeBuilder<graphmaking>& t) {
    declareFields(t);
}
void Class8::graphmaking::declare(engine::TypeBuilder<graphmaking>& t) {
    declareFields(t);
}
void Class9::graphmaking::declare(engine::TypeBuilder<graphmaking>& t) {
    declareFields(t);
}
