/*
 * Runs a state machine that teaches one special item. Step moves it along by time, while item
 * events move it when the player grabs, releases or selects the item, or when the item is
 * destroyed. SetState does the work of entering a state, so locking, darkening and the hand change
 * there and not in Step. The item is chosen once, after the first step, and may vanish at any
 * later moment, which Step checks before it uses it. Release undoes the changes to the item's look
 * and the selection radius.
 */
#include "level/tutorials/TutorialSpecialElement.h"

#include "base/Easing.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/pointer/Input.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/board/Selection.h"
#include "level/items/Item.h"
#include "level/specials/IContainer.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr float INITIAL_DELAY_DURATION = 0.35f;
constexpr float FADE_DURATION = 0.25f;
/// From the end of the fade to the hand.
constexpr float FADING_IN_DELAY = 0.25f;
constexpr float SELECTION_VERIFY_INTERVAL = 2.5f;
// Widens both the player's selection and the cast that checks whether the item is covered, so the
// two stay in step.
constexpr float SELECTION_RADIUS_FACTOR = 1.5f;
constexpr float RESTING_SPEED = 0.05f;
constexpr float HEAP_DARKNESS = 0.6f;

// The cast starts `height` above the point and travels 20 units, so a height of 8 reaches 12 units
// below it.
std::optional<Physics::Hit> CastDown(Vec3 point, float height, float radius, LayerMask layers)
{
    constexpr float REACH = 20;
    return Physics::SphereCast({point + Vec3(0, height, 0), {0, -1, 0}}, radius, REACH, layers);
}

// A box teaches nothing useful unless it contains an item that is still a goal. One without a
// matching container is refused.
bool HidesOpenGoal(const Item& box, const Goals& goals)
{
    const auto* container = dynamic_cast<const IContainer*>(box.container());
    return container && std::ranges::any_of(goals.GetRemainingItems(), [&](const GoalItem* goal) {
        return container->Contains(goal->id);
    });
}

} // namespace

void TutorialSpecialElement::ReadProperties(Properties& properties)
{
    // Without the attribute, the type given by the manner stays.
    if (std::string type; properties.Read("itemType", type))
        m_manner.itemType = JSONUtils::DecodeEnum<ItemType>(Json(type));
}

void TutorialSpecialElement::Init()
{
    m_canvasGroup = object().Get<CanvasGroup>();
    m_handAnimation = Bind("HandAnimation");
    m_message = Bind("Message");
    Subscribe();
    SetState(State::INITIAL);
}

void TutorialSpecialElement::Subscribe()
{
    const auto onItem = [this](Event<Item&>& event, State from, State to) {
        // The comparisons rest on the order in which State is declared, so moving a state changes
        // which events count. Until an item is chosen, m_item is null and nothing matches.
        event.Subscribe(this, [this, from, to](Item& item) {
            if (active() && &item == m_item.get() && m_state >= from && m_state < State::FADING_OUT)
                SetState(to);
        });
    };
    onItem(Item::OnGrabbed, State::TAPPING_ANIMATION, State::USER_DRAGGING);
    onItem(Item::OnReleased, State::USER_DRAGGING, State::TAPPING_ANIMATION);
    onItem(Item::OnSelected, State::INITIAL, State::ITEM_ACTIVATING);
    onItem(Item::OnDestoryed, State::INITIAL, State::FADING_OUT);
    // Items that join the board during the lesson are locked too, or they could be picked up
    // instead.
    Board::OnItemAdded.Subscribe(this, [this](Item& item) {
        if (active() && m_state != State::FADING_OUT)
            item.setInteractable(false);
    });
}

void TutorialSpecialElement::SetState(State state)
{
    m_state = state;
    // The times in Step count from the entry into a state, so each change starts again from 0.
    m_timer = 0;
    m_handAnimation->setActive(state == State::TAPPING_ANIMATION);
    switch (state) {
    case State::INITIAL: break;
    case State::USER_DRAGGING:
        if (m_manner.hidesWhileDragged)
            m_canvasGroup->setOpacity(0);
        break;
    case State::INITIAL_DELAY:
        SetItemsInteractable(false);
        // May find nothing; Step then ends the tutorial once the first delay is over, without
        // showing the view.
        m_item = FindItem();
        if (m_item)
            PlaceItem({0, level().board().generationBounds().max.y, 0});
        level().selection().setRadius(SELECTION_RADIUS_FACTOR);
        RaiseOnStarted();
        break;
    case State::FADING_IN:
    case State::TAPPING_ANIMATION:
        // Lock everything first and then free the one item; the other way round would lock it as
        // well. A released drag comes back through here.
        SetItemsInteractable(false);
        m_item->setInteractable(true);
        SingleOut(true);
        break;
    case State::ITEM_ACTIVATING:
        // A manner that hides the view while dragging left the opacity at 0, so it is brought back
        // here.
        m_canvasGroup->setOpacity(1);
        SingleOut(false);
        break;
    case State::FADING_OUT:
        SingleOut(false);
        SetItemsInteractable(true);
        break;
    }
}

void TutorialSpecialElement::Step()
{
    // Once the item is gone, the states below must not touch it. INITIAL_DELAY is left out,
    // because it handles a missing item itself.
    if (m_state >= State::FADING_IN && m_state < State::FADING_OUT && !m_item)
        SetState(State::FADING_OUT);

    switch (m_state) {
    case State::INITIAL: SetState(State::INITIAL_DELAY); break;
    case State::INITIAL_DELAY:
        if (m_timer >= INITIAL_DELAY_DURATION)
            m_item ? SetState(State::FADING_IN) : End(false);
        break;
    case State::FADING_IN:
        m_canvasGroup->setOpacity(Easing::Apply(0.f, 1.f, m_timer, FADE_DURATION, Easing::OUT_CUBIC));
        // The hand comes 0.25 + 0.25 = 0.5 seconds after the fade begins. The item is checked just
        // before, as the heap may have moved over it.
        if (m_timer >= FADE_DURATION + FADING_IN_DELAY) {
            VerifyItemSelectable();
            SetState(State::TAPPING_ANIMATION);
        }
        break;
    case State::TAPPING_ANIMATION:
        if (m_timer >= SELECTION_VERIFY_INTERVAL) {
            VerifyItemSelectable();
            m_timer = 0;
        }
        // The pause is tested first, so a press of Back during a pause is not taken here.
        if (!level().paused() && Input::TakeBack())
            SetState(State::FADING_OUT);
        // At a speed of 2, a message at opacity 0 is full after half a second, even with the
        // game's time scaled.
        if (CanvasGroup* message = m_message->Get<CanvasGroup>(); message && m_manner.messageFadeInSpeed > 0)
            message->setOpacity(
                std::min(1.f, message->opacity() + m_manner.messageFadeInSpeed * Time::unscaledDeltaTime()));
        break;
    case State::USER_DRAGGING: break;
    case State::ITEM_ACTIVATING:
        // An item that found nothing to act on stays where it lies, and must not keep the board locked.
        if (m_item->interactable() && m_item->affectedByBoosts())
            SetState(State::FADING_OUT);
        break;
    case State::FADING_OUT:
        if (m_manner.fadesOut)
            m_canvasGroup->setOpacity(Easing::Apply(1.f, 0.f, m_timer, FADE_DURATION, Easing::OUT_CUBIC));
        if (m_timer >= FADE_DURATION)
            End(true);
        break;
    }

    if (m_item)
        PointAt(*m_handAnimation, *m_item);
    if (const Object* bar = FindInWindow("BottomBar"))
        m_message->setPosition(bar->position());
}

void TutorialSpecialElement::Release()
{
    SingleOut(false);
    level().selection().setRadius(1);
}

Item* TutorialSpecialElement::FindItem() const
{
    const bool isBox = m_manner.itemType == ItemType::MYSTERY_BOX;
    std::vector<Item*> items = level().board().items();
    std::erase_if(items, [&](const Item* item) {
        return item->type() != m_manner.itemType || (isBox && !HidesOpenGoal(*item, level().goals()));
    });
    // Among boxes the lowest id wins, which does not depend on where they lie. For other kinds it
    // is the item with the greatest z.
    const auto first = std::ranges::min_element(items, [&](const Item* a, const Item* b) {
        return isBox ? a->id() < b->id() : a->object().position().z > b->object().position().z;
    });
    return first == items.end() ? nullptr : *first;
}

void TutorialSpecialElement::PlaceItem(Vec3 position) const
{
    RigidBody& body = m_item->body();
    // Measured before the rotation below, so the half sizes belong to the pose that the item had
    // until now.
    const Vec3 extents = m_item->bounds().size() / 2.f;
    body.setKinematic(true);
    // The item never goes lower than asked. With y at 2 and a half depth of 0.5, a hit at 1.8
    // lifts it to 2.3, while a hit at 1 leaves it at 2. Without a hit the position is used as it
    // is.
    if (const auto hit
        = CastDown(position, 4, std::max({extents.x, extents.y, extents.z}), Layers::ITEM | Layers::DEFAULT))
        position = {hit->point.x, std::max(position.y, hit->point.y + extents.z), hit->point.z};
    m_item->object().setPosition(position);
    m_item->object().setRotation(Item::DEFAULT_ATTACH_ROTATION);
    body.setKinematic(false);
    // Stays in force until SingleOut(false) lifts it.
    body.setVerticalOnly(true);
}

void TutorialSpecialElement::VerifyItemSelectable() const
{
    // An item that still moves is left alone until a later check, since it may yet settle on top.
    if (glm::length(m_item->velocity()) > RESTING_SPEED)
        return;
    const Vec3 position = m_item->object().position();
    const float radius
        = Config::instance().GetValue("game.selectionAssist.sphereCastRadius", 0.f) * SELECTION_RADIUS_FACTOR;
    const auto hit = CastDown(position, 8, radius, Layers::ITEM);
    // Only another collider met first means that the item is covered; a cast that hits nothing
    // changes nothing.
    if (hit && hit->collider->object().GetInParents<Item>() != m_item.get())
        PlaceItem(position);
}

void TutorialSpecialElement::SingleOut(bool isOn)
{
    // The old list is emptied before a new one is built, so turning this on twice leaves no item
    // dark for good. Items destroyed since then are skipped.
    for (const Ref<Item>& item : std::exchange(m_darkened, {})) {
        if (item)
            item->setDarknessAmount(0);
    }
    if (!m_item)
        return;
    m_item->setOutline(isOn);
    if (!isOn)
        return m_item->body().setVerticalOnly(false);
    for (Item* item : level().board().items()) {
        if (item != m_item.get()) {
            item->setDarknessAmount(HEAP_DARKNESS);
            m_darkened.emplace_back(item);
        }
    }
}

} // namespace rummage
