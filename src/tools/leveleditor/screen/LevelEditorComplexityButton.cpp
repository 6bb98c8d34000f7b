/*
 * Posts the level to a web service and turns the reply into a score of 1 to 9 for the button's
 * text. Check sends the request and enters CONNECTING; the HTTP callback only stores the reply in
 * m_reply, and Update takes it from there, parses it and settles on IDLE or NONE. Text and spinner
 * change in SetState alone.
 */
#include "tools/leveleditor/screen/LevelEditorComplexityButton.h"

#include "engine/Settings.h"
#include "engine/core/PerRun.h"
#include "engine/net/Http.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/values/Json.h"

#include <algorithm>
#include <cmath>

namespace rummage {
namespace {

struct Service {
    std::string url = Settings::COMPLEXITY_SERVICE_URL;
    std::string key = Settings::COMPLEXITY_SERVICE_KEY;
};
PerRun<Service> s_service;

} // namespace

void LevelEditorComplexityButton::UseService(std::string url, std::string key)
{
    *s_service = {std::move(url), std::move(key)};
}

void LevelEditorComplexityButton::OnCreate()
{
    m_text = Bind<TextGraphic>("ComplexityText");
    m_spinner = Bind("ComplexitySpinner");
    SetState(State::NONE);
}

void LevelEditorComplexityButton::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    m_text->setActive(state != State::CONNECTING);
    m_spinner->setActive(state == State::CONNECTING);
    // IDLE prints m_complexity, so ParseResponse has to have stored the score before this state is
    // set.
    m_text->setText(state == State::IDLE ? std::to_string(m_complexity) : "-");
}

void LevelEditorComplexityButton::Check(const std::optional<LevelProperties>& level, LevelDifficulty)
{
    if (!level)
        return;
    SendRequest(*level);
    SetState(State::CONNECTING);
}

void LevelEditorComplexityButton::SendRequest(const LevelProperties& level)
{
    // The old request and any reply left unread, such as one that came after Reset, go first;
    // otherwise Update would take that reply for the new level's.
    m_request.EndLife();
    m_reply.reset();
    HttpRequest request{
        .url = s_service->url,
        .method = "POST",
        .headers = {{"Content-Type", "application/json"}, {"X-API-Key", s_service->key}},
        .body = Json::Object({{"mode", "aggregate"}, {"level", level.Serialize()}}).Dump(),
        .timeout = TIMEOUT,
    };
    Http::Send(m_request, std::move(request),
        [this](const HttpResponse& response) { m_reply.emplace(response.isSuccess(), response.body); });
}

void LevelEditorComplexityButton::Update()
{
    m_timer += Time::unscaledDeltaTime();
    if (m_state != State::CONNECTING || !m_reply)
        return;
    const auto [succeeded, body] = *std::exchange(m_reply, std::nullopt);
    m_request.EndLife();
    SetState(succeeded && ParseResponse(body) ? State::IDLE : State::NONE);
}

bool LevelEditorComplexityButton::ParseResponse(const std::string& data)
{
    if (data.empty())
        return false;
    const auto reply = Json::TryParse(data);
    if (!reply || !reply->isObject() || !reply->Has("complexity") || !reply->Has("designer_score"))
        return false;
    // The fraction is cut before the range is applied: 4.9 gives 4, 0.3 gives 0 and then 1, and 12
    // gives 9.
    const double score = std::trunc((*reply)["designer_score"].asDouble());
    m_complexity = static_cast<int>(std::clamp(score, 1.0, 9.0));
    return true;
}

} // namespace rummage
