// The teams panel's lists: the teams to join with their suggestions, the search by name, and the paging of both.
#include "app/strings/StringManager.h"
#include "app/tweens/Tweener.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/values/Strings.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/Toast.h"
#include "features/teams/panel/TeamsPanel.h"
#include "features/teams/rows/TeamListElement.h"

namespace rummage {
namespace {

/// Counted in characters, as the player sees them.
size_t Length(const std::string& text)
{
    // In UTF-8 the bytes that continue a character have 10 as their top two bits, so counting all
    // other bytes counts code points. "añb" takes four bytes, but the second byte of "ñ" is
    // skipped and the result is 3.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

} // namespace

// The callback remembers the value of m_queryGeneration at the moment it is made. ClearTeamsList
// raises that counter, so if a query was sent at 4 and the list has been cleared since, 4 no
// longer equals 5 and the answer is ignored. Call this after ClearTeamsList, never before it.
Callback<bool, const std::vector<SearchTeamEntryResponse>&> TeamsPanel::Current(SearchAnswer answer)
{
    return {this,
        [this, answer, generation = m_queryGeneration](
            bool success, const std::vector<SearchTeamEntryResponse>& teams) {
            if (generation == m_queryGeneration)
                (this->*answer)(success, teams);
        }};
}

void TeamsPanel::ReadMyJoinPendings()
{
    TeamsManager::instance().ReadMyJoinPendings(
        {this, [](bool success, int code, const std::vector<JoinUserPendingsResponse>& requests) {
             TeamsManager& teams = TeamsManager::instance();
             // The stored requests are replaced only on success, so a failed read keeps the ones
             // already known. Clearing first stops repeated reads from piling up duplicates.
             if (success) {
                 teams.myPendingRequests().clear();
                 for (const JoinUserPendingsResponse& request : requests)
                     teams.AddPrivateTeamPendingRequest(request);
             }
             // A request has been accepted: the player is in a team now.
             if (code == 244)
                 teams.ReadTeam({}, 0, false);
         }});
}

// Shows either the suggestions or the plain list, depending on the config. The parts are switched
// on before ClearTeamsList, because that reloads only a list that is active.
void TeamsPanel::OpenTeamsList()
{
    const bool suggests = IsSuggestedTeamsActive();
    for (const char* part : {"TeamsSuggestedListPanel", "SuggestedTeams", "SearchSubHeader"})
        Bind(part)->setActive(suggests);
    for (const char* part : {"ButtonSearch", "SearchInput", "TeamsListPanel"})
        Bind(part)->setActive(!suggests);
    ClearTeamsList();
    // With no search text locked, the paging continues the general list and not an earlier search
    // by name.
    m_lockedSearchedText.reset();
    ShowHeaderText("teamsSubHeaderText");
    // A first page younger than 30 seconds goes through the same handler as a fresh answer, so the
    // list, the suggestions and the paging end up in the same state without a request.
    if (m_cachedSearchedTeams && m_searchedTeamsTimer < SEARCHED_TEAMS_CACHE_TIME)
        return OnSearchTeamResults(true, *m_cachedSearchedTeams);
    RequestFirstPage();
}

void TeamsPanel::RequestFirstPage()
{
    // Starts the countdown in Update that shows the server as unreachable. ClearTeamsList and both
    // result handlers stop it by clearing the flag.
    m_didTryToGetData = true;
    m_timeoutTimer = 0;
    // The generation is checked inside `answer`, after the wrapper below has stored the page. A
    // first page that arrives when the player has already moved on is therefore not displayed, but
    // still fills the cache for the next opening.
    auto answer = Current(&TeamsPanel::OnSearchTeamResults);
    Callback<bool, const std::vector<SearchTeamEntryResponse>&> cached{
        this, [this, answer](bool success, const std::vector<SearchTeamEntryResponse>& teams) {
            if (success) {
                m_cachedSearchedTeams = teams;
                m_searchedTeamsTimer = 0;
            }
            answer(success, teams);
        }};
    TeamsManager& teams = TeamsManager::instance();
    if (teams.isTeamRecommendationEnabled())
        teams.SearchTeamList(cached, 0);
    else
        teams.SearchTeam(cached, "", 0);
}

void TeamsPanel::OpenSearchTab()
{
    for (const char* part : {"TeamsListPanel", "SearchSubHeader", "ButtonSearch", "SearchInput"})
        Bind(part)->setActive(true);
    for (const char* part : {"TeamsSuggestedListPanel", "SuggestedTeams"})
        Bind(part)->setActive(false);
    ClearTeamsList();
}

// Begins a new query: answers still on their way become outdated, the timeout stops, and the rows,
// both sources and the page offset are reset. It must come before the next request, which takes
// its generation from the counter raised here.
void TeamsPanel::ClearTeamsList()
{
    ++m_queryGeneration;
    m_didTryToGetData = false;
    Bind("TeamsContainer")->DestroyChildren();
    m_teamListDataSource.ClearData();
    m_teamsSuggestionDataSource.ClearData();
    // Only a list that is active in the hierarchy is reloaded, so the callers activate their parts
    // first.
    if (m_teamsList->object().isActiveInHierarchy())
        m_teamsList->Reload(0);
    if (m_suggestedList->object().isActiveInHierarchy())
        m_suggestedList->Reload(0);
    m_teamsListOffset = 0;
}

// Handles first and later pages alike by appending to what the source already holds. On failure
// the rows stay as they are and the unreachable panel appears over the tab.
void TeamsPanel::OnSearchTeamResults(bool success, const std::vector<SearchTeamEntryResponse>& teams)
{
    m_didTryToGetData = false;
    Bind("ServerCantBeReachedPanel")->setActive(!success);
    m_listStableTimer = 0;
    if (!success)
        return;
    const bool suggests = IsSuggestedTeamsActive();
    RecyclableScrollerTeamsList& source = suggests ? m_teamsSuggestionDataSource : m_teamListDataSource;
    // The first three teams are drawn separately in TeamsContainer, so they are left out of the
    // scrolling list. On the first page `before` is 0 and three are skipped; once the source holds
    // three or more, none are. The min with the page's size gives an empty range when fewer than
    // three teams came.
    const int before = source.GetItemCount();
    if (suggests) {
        const size_t skipped = static_cast<size_t>(std::max(0, SUGGESTED_TEAMS_COUNT - before));
        source.AddData({teams.begin() + std::ptrdiff_t(std::min(skipped, teams.size())), teams.end()});
        RefreshSuggestedTeamsContainer(teams);
    } else {
        source.AddData(teams);
    }
    (suggests ? m_suggestedList : m_teamsList)->Reload(source.GetItemCount());
}

void TeamsPanel::RefreshSuggestedTeamsContainer(const std::vector<SearchTeamEntryResponse>& teams)
{
    Object& container = *Bind("TeamsContainer");
    // A container that already has children belongs to the first page of this query, so later
    // pages leave it alone. ClearTeamsList empties it for the next query.
    if (!IsSuggestedTeamsActive() || !container.children().empty())
        return;
    for (size_t i = 0; i < std::min<size_t>(SUGGESTED_TEAMS_COUNT, teams.size()); ++i)
        TeamListElement::Create(container, teams[i], {}, true);
}

// The list is cleared before the text is checked, so a text that is too short also removes the
// earlier results. At least three characters are needed.
void TeamsPanel::SearchByName()
{
    ClearTeamsList();
    const std::string text = m_searchInput->text();
    if (Length(text) <= 2)
        return PlayToast(*Bind("MoreCharactersNeededToast"));
    // The text is kept for paging, so later pages continue this search even if the player edits
    // the input field meanwhile.
    m_lockedSearchedText = text;
    TeamsManager::instance().SearchTeam(Current(&TeamsPanel::OnSearchBarResults), text, 0);
}

void TeamsPanel::OnSearchBarResults(bool success, const std::vector<SearchTeamEntryResponse>& teams)
{
    m_didTryToGetData = false;
    Bind("ServerCantBeReachedPanel")->setActive(!success);
    m_listStableTimer = 0;
    if (!success)
        return;
    // A later page that comes back empty has not undone what the first ones found.
    if (teams.empty() && m_teamListDataSource.GetItemCount() == 0)
        return PlayToast(*Bind("NoResultsToast"));
    if (teams.empty())
        return;
    // The flag marks these rows as search results, which the rows of the general list are not.
    m_teamListDataSource.AddData(teams, {{"isFromSearch", true}});
    m_teamsList->Reload(m_teamListDataSource.GetItemCount());
}

// Called on every Update, but it does its check at most once every 0.2 seconds, and only while one
// of the two lists is active.
void TeamsPanel::CheckIfNeedToGetMoreTeamsToList()
{
    const bool isListShown = Bind("TeamsListPanel")->isActive() || Bind("TeamsSuggestedListPanel")->isActive();
    if (!isListShown || m_listDurationCycleTimer < 0.2f)
        return;
    m_listDurationCycleTimer = 0;
    const bool suggests = IsSuggestedTeamsActive() && !m_lockedSearchedText;
    const RecyclingList& list = suggests ? *m_suggestedList : *m_teamsList;
    // The suggested teams count as loaded although the source lacks them, so the total matches the
    // server's offsets. If a page were 20 teams, the first would leave 17 in the source, and 17 +
    // 3 gives 20.
    const int count = (suggests ? m_teamsSuggestionDataSource : m_teamListDataSource).GetItemCount()
        + (suggests ? SUGGESTED_TEAMS_COUNT : 0);
    const int perPage = TeamsManager::MAX_SEARCH_RESULTS_PER_REQUEST;
    // A total that is not a whole number of pages means the last page was short and nothing
    // follows. The offset check stops the same page from being asked for twice: at 20 teams and
    // offset 0 a request is due, then the offset becomes 20 and the next waits for 40. The last
    // answer must also be at least a second old.
    const bool isDue = count >= 1 && count < TeamsManager::MAX_SEARCH_RESULTS_TOTAL && count % perPage == 0
        && count - perPage == m_teamsListOffset && list.normalizedPosition(VERTICAL) <= 0.25f && m_listStableTimer >= 1;
    if (!isDue)
        return;
    m_teamsListOffset = count;
    TeamsManager& teams = TeamsManager::instance();
    // A page continues the query that is shown: the search by name while one is in force, else the list.
    if (m_lockedSearchedText)
        teams.SearchTeam(Current(&TeamsPanel::OnSearchBarResults), *m_lockedSearchedText, count);
    else if (teams.isTeamRecommendationEnabled())
        teams.SearchTeamList(Current(&TeamsPanel::OnSearchTeamResults), count);
    else
        teams.SearchTeam(Current(&TeamsPanel::OnSearchTeamResults), "", count);
}

} // namespace rummage
