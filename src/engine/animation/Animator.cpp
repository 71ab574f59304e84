/*
 * Runs each animator as a state machine over clips. Every frame, Advance takes at most one due
 * transition, moves the time on, poses the nodes and raises the events that were passed. The first
 * Pose in a state records what the nodes held before, and Enter writes that back before it
 * switches. So bindings_, unless empty, matches the tracks of states_[current_] index for index,
 * and current_ must not change before Unbind. States are referred to by index, so they have to be
 * added before the transitions and events that name them.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/render/Model.h"

namespace engine {
namespace {

using Property = AnimationTrack::Property;

// Packs a property into four numbers the way tracks store it, so that rest values and samples can
// both go through Write.
Vec4 Read(const Transform& transform, Property property) {
    switch (property) {
    case Property::Position: return {transform.LocalPosition(), 0};
    case Property::Rotation: return AnimationTrack::FromRotation(transform.LocalRotation());
    case Property::EulerAngles: return {transform.LocalEuler(), 0};
    case Property::Scale: return {transform.LocalScale(), 0};
    }
    return {};
}

void Write(Transform& transform, Property property, Vec4 value) {
    switch (property) {
    case Property::Position: return transform.SetLocalPosition(value);
    case Property::Rotation: return transform.SetLocalRotation(AnimationTrack::ToRotation(value));
    case Property::EulerAngles: return transform.SetLocalEuler(value);
    case Property::Scale: return transform.SetLocalScale(value);
    }
}

} // namespace

// Animators without states are skipped, because Advance indexes states_ unchecked.
void Animator::UpdateAll(float deltaTime) {
    // A copy, since clip events may enable and disable animators.
    for (Animator* animator : std::vector(Registry<Animator>::All()))
        if (animator->IsActiveAndEnabled() && !animator->states_.empty())
            animator->Advance(deltaTime);
}

void Animator::AddState(AnimationClip clip, bool loop) {
    states_.push_back({std::make_shared<AnimationClip>(std::move(clip)), loop, {}});
}

void Animator::AddModelStates(std::string_view model) {
    for (const AnimationClipPtr& clip : ModelClips(model))
        states_.push_back({clip, false, {}});
}

void Animator::SetLooping(std::string_view state, bool loop) {
    states_[IndexOf(state)].loop = loop;
}

// Also enters the state at once, whatever is playing.
void Animator::SetDefaultState(std::string_view state) {
    defaultState_ = IndexOf(state);
    Enter(defaultState_);
}

bool Animator::HasState(std::string_view state) const {
    return std::ranges::any_of(states_, [state](const State& known) { return known.clip->name == state; });
}

// Of several states with the same name, the first added is found.
int Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find_if(states_, [state](const State& known) { return known.clip->name == state; });
    if (found == states_.end())
        throw ContentError(fmt::format("The animator of {} has no state named {}.", gameObject->name, state));
    return static_cast<int>(found - states_.begin());
}

void Animator::AddTriggerTransition(std::string_view from, std::string_view to, std::string trigger) {
    AddTransition(Transition::Kind::Trigger, from, to, std::move(trigger), 0);
}

void Animator::AddIntegerTransition(std::string_view from, std::string_view to, std::string parameter, int value) {
    AddTransition(Transition::Kind::Integer, from, to, std::move(parameter), value);
}

void Animator::AddExitTransition(std::string_view from, std::string_view to) {
    AddTransition(Transition::Kind::Exit, from, to, {}, 0);
}

void Animator::AddTransition(Transition::Kind kind, std::string_view from, std::string_view to, std::string parameter,
                             int value) {
    transitions_.push_back({kind, from == kAnyState ? -1 : IndexOf(from), IndexOf(to), std::move(parameter), value});
}

void Animator::AddEvent(std::string_view state, float normalizedTime, std::function<void()> callback) {
    std::vector<ClipEvent>& events = states_[IndexOf(state)].events;
    // Keeps the events sorted by time, and those at the same time in the order they were added.
    events.insert(std::ranges::upper_bound(events, normalizedTime, {}, &ClipEvent::normalizedTime),
                  {normalizedTime, std::move(callback)});
}

int Animator::GetInteger(std::string_view parameter) const {
    const auto found = integers_.find(parameter);
    return found == integers_.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state) {
    // Checked first because IndexOf throws, whereas a wrong name here is only logged.
    if (HasState(state))
        Enter(IndexOf(state));
    else
        Log::Error("The animator of {} has no state named {}.", gameObject->name, state);
}

float Animator::Length() const {
    const float length = states_.empty() ? 0 : states_[current_].clip->length;
    // An empty state has length 0. Counting it as 1 avoids a division by zero and lets an exit
    // transition leave it after a second at normal speed.
    return length > 0 ? length : 1;
}

float Animator::NormalizedTime() const {
    return time_ / Length();
}

void Animator::OnEnable() {
    Registry<Animator>::Add(this);
}

void Animator::OnDisable() {
    Registry<Animator>::Remove(this);
    // Unused triggers are forgotten, but integers keep their values.
    triggers_.clear();
    Enter(defaultState_);
}

// The clone shares the clips but gets no events, triggers or integers, and it begins in the
// default state.
void Animator::CloneTo(GameObject& clone) const {
    auto* copy = clone.Add<Animator>();
    for (const State& state : states_)
        copy->states_.push_back({state.clip, state.loop, {}});
    copy->transitions_ = transitions_;
    copy->defaultState_ = copy->current_ = defaultState_;
    copy->speed = speed;
    copy->SetEnabled(IsEnabled());
}

bool Animator::IsDue(const Transition& transition) const {
    if (transition.from >= 0 && transition.from != current_)
        return false;
    switch (transition.kind) {
    case Transition::Kind::Trigger: return triggers_.contains(transition.parameter);
    case Transition::Kind::Integer:
        // Without the first test, a transition from any state would restart its own target every
        // frame while the value holds.
        return transition.to != current_ && GetInteger(transition.parameter) == transition.value;
    // time_ is not wrapped in a loop, so a looping state can exit too, after its first lap.
    case Transition::Kind::Exit: return NormalizedTime() > 1;
    }
    return false;
}

void Animator::TakeDueTransition() {
    // When several are due, the one added first wins.
    const auto due = std::ranges::find_if(transitions_, [this](const Transition& known) { return IsDue(known); });
    if (due == transitions_.end())
        return;
    if (due->kind == Transition::Kind::Trigger)
        triggers_.erase(due->parameter);
    Enter(due->to);
}

void Animator::Enter(int state) {
    // Must come before current_ changes, since it reads the tracks of the state being left.
    Unbind();
    current_ = state;
    time_ = 0;
    // Counts a return to the same state too, which comparing current_ would miss.
    ++visit_;
}

void Animator::Advance(float deltaTime) {
    TakeDueTransition();
    // Read after the transition, so that a new state starts from 0 and its events at 0 are raised.
    const float before = NormalizedTime();
    time_ += deltaTime * speed;
    // Tests the time before the step, so that a clip that does not loop is posed once at or past
    // its end and rests on its last keys. Going from 0.95 to 1.05 still poses; the next frame
    // starts at 1.05 and does not.
    if (states_[current_].loop || before <= 1)
        Pose();
    RaiseEvents(before, NormalizedTime());
}

void Animator::Bind() {
    for (const AnimationTrack& track : states_[current_].clip->tracks) {
        GameObject* node = track.node.empty() ? gameObject : gameObject->TryFind(track.node);
        if (!node && gameObject->name == track.node)
            node = gameObject;
        // A node that was not found still gets an entry, to keep the indices in step with the
        // tracks.
        bindings_.push_back({node, node ? Read(*node->transform, track.property) : Vec4(0)});
    }
}

void Animator::Unbind() {
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].node)
            Write(*bindings_[i].node->transform, states_[current_].clip->tracks[i].property, bindings_[i].rest);
    bindings_.clear();
}

void Animator::Pose() {
    // Has to precede the first write, or the rest values would already be the clip's.
    if (bindings_.empty())
        Bind();
    const State& state = states_[current_];
    const float clipTime = state.loop ? Repeat(time_, Length()) : time_;
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (const AnimationTrack& track = state.clip->tracks[i]; bindings_[i].node)
            Write(*bindings_[i].node->transform, track.property, track.Sample(clipTime));
}

void Animator::RaiseEvents(float from, float to) {
    const State& state = states_[current_];
    const unsigned thisVisit = visit_;
    // An event at the very end of a lap may be due together with the start of the next.
    const int firstLap = state.loop ? std::max(FloorToInt(from) - 1, 0) : 0;
    const int lastLap = state.loop ? FloorToInt(to) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap)
        for (const ClipEvent& event : state.events) {
            // The span includes its start but not its end, so an event on the border of two frames
            // is raised once. In a loop going from 0.9 to 1.2, laps 0 and 1 are tried, and an
            // event at 0.1 is raised at 1.1.
            const float at = static_cast<float>(lap) + event.normalizedTime;
            if (at >= from && at < to)
                event.callback();
            // The callback has entered a state, so the remaining events belong to a visit that is
            // over.
            if (visit_ != thisVisit)
                return;
        }
}

} // namespace engine
