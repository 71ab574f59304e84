#include "engine/animation/Animator.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/render/Model.h"

namespace engine {
namespace {

using Property = AnimationTrack::Property;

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

void Animator::UpdateAll(float deltaTime) {
    // Clip events may enable and disable animators.
    const std::vector<Animator*> animators = Registry<Animator>::All();
    for (Animator* animator : animators)
        if (animator->IsActiveAndEnabled() && !animator->states.empty())
            animator->Advance(deltaTime);
}

void Animator::AddState(AnimationClip clip, bool loop) {
    states.push_back({std::make_shared<AnimationClip>(std::move(clip)), loop, {}});
}

void Animator::AddModelStates(std::string_view model) {
    for (const AnimationClipPtr& clip : ModelClips(model))
        states.push_back({clip, false, {}});
}

void Animator::SetLooping(std::string_view state, bool loop) {
    states[IndexOf(state)].loop = loop;
}

void Animator::SetDefaultState(std::string_view state) {
    defaultState = IndexOf(state);
    Enter(defaultState);
}

bool Animator::HasState(std::string_view state) const {
    return std::ranges::any_of(states, [state](const State& known) { return known.clip->name == state; });
}

int Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find_if(states, [state](const State& known) { return known.clip->name == state; });
    if (found == states.end())
        throw ContentError(fmt::format("The animator of {} has no state named {}.", gameObject->name, state));
    return static_cast<int>(found - states.begin());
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
    transitions.push_back({kind, from == kAnyState ? -1 : IndexOf(from), IndexOf(to), std::move(parameter), value});
}

void Animator::AddEvent(std::string_view state, float normalizedTime, std::function<void()> callback) {
    std::vector<ClipEvent>& events = states[IndexOf(state)].events;
    events.insert(std::ranges::upper_bound(events, normalizedTime, {}, &ClipEvent::normalizedTime),
                  {normalizedTime, std::move(callback)});
}

int Animator::GetInteger(std::string_view parameter) const {
    const auto found = integers.find(parameter);
    return found == integers.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state) {
    if (HasState(state))
        Enter(IndexOf(state));
    else
        Log::Error("The animator of {} has no state named {}.", gameObject->name, state);
}

float Animator::Length() const {
    const float length = states.empty() ? 0 : states[current].clip->length;
    return length > 0 ? length : 1;
}

float Animator::NormalizedTime() const {
    return time / Length();
}

void Animator::OnEnable() {
    Registry<Animator>::Add(this);
}

void Animator::OnDisable() {
    Registry<Animator>::Remove(this);
    triggers.clear();
    Enter(defaultState);
}

void Animator::CloneTo(GameObject& clone) const {
    auto* copy = clone.Add<Animator>();
    for (const State& state : states)
        copy->states.push_back({state.clip, state.loop, {}});
    copy->transitions = transitions;
    copy->defaultState = copy->current = defaultState;
    copy->speed = speed;
    copy->SetEnabled(IsEnabled());
}

bool Animator::IsDue(const Transition& transition) const {
    if (transition.from >= 0 && transition.from != current)
        return false;
    switch (transition.kind) {
    case Transition::Kind::Trigger: return triggers.contains(transition.parameter);
    case Transition::Kind::Integer:
        return transition.to != current && GetInteger(transition.parameter) == transition.value;
    case Transition::Kind::Exit: return NormalizedTime() > 1;
    }
    return false;
}

void Animator::TakeDueTransition() {
    const auto due = std::ranges::find_if(transitions, [this](const Transition& known) { return IsDue(known); });
    if (due == transitions.end())
        return;
    if (due->kind == Transition::Kind::Trigger)
        triggers.erase(due->parameter);
    Enter(due->to);
}

void Animator::Enter(int state) {
    Unbind();
    current = state;
    time = 0;
    ++visit;
}

void Animator::Advance(float deltaTime) {
    TakeDueTransition();
    const float before = NormalizedTime();
    time += deltaTime * speed;
    if (states[current].loop || before <= 1)
        Pose();
    RaiseEvents(before, NormalizedTime());
}

void Animator::Bind() {
    for (const AnimationTrack& track : states[current].clip->tracks) {
        GameObject* node = track.node.empty() ? gameObject : gameObject->TryFind(track.node);
        if (!node && gameObject->name == track.node)
            node = gameObject;
        bindings.push_back({node, node ? Read(*node->transform, track.property) : Vec4(0)});
    }
}

void Animator::Unbind() {
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].node)
            Write(*bindings[i].node->transform, states[current].clip->tracks[i].property, bindings[i].rest);
    bindings.clear();
}

void Animator::Pose() {
    if (bindings.empty())
        Bind();
    const State& state = states[current];
    const float clipTime = state.loop ? Repeat(time, Length()) : time;
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (const AnimationTrack& track = state.clip->tracks[i]; bindings[i].node)
            Write(*bindings[i].node->transform, track.property, track.Sample(clipTime));
}

void Animator::RaiseEvents(float from, float to) {
    const State& state = states[current];
    const unsigned thisVisit = visit;
    // An event at the very end of a lap may be due together with the start of the next.
    const int firstLap = state.loop ? std::max(FloorToInt(from) - 1, 0) : 0;
    const int lastLap = state.loop ? FloorToInt(to) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap)
        for (const ClipEvent& event : state.events) {
            const float at = static_cast<float>(lap) + event.normalizedTime;
            if (at >= from && at < to)
                event.callback();
            if (visit != thisVisit)
                return;
        }
}

} // namespace engine
