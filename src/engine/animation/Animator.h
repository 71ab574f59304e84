#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// A state machine that plays clips on the objects at and below its own. It starts, and starts over whenever it is
/// enabled, in its default state. Nodes that the current clip leaves alone return to the pose they were found in.
class Animator : public Component {
public:
    /// As the source of a transition: whichever state is playing.
    static constexpr std::string_view kAnyState = "*";

    /// Moves every enabled animator on; the frame loop calls it.
    static void UpdateAll(float deltaTime);

    /// Adds a state named after its clip. The first state added is the default one.
    void AddState(AnimationClip clip, bool loop = false);
    /// Adds a state in which nothing moves.
    void AddEmptyState(std::string name) { AddState(AnimationClip(std::move(name))); }
    /// Adds a state for each clip of a model, such as "room/Trapdoor". None of them loops.
    void AddModelStates(std::string_view model);
    void SetLooping(std::string_view state, bool loop = true);
    void SetDefaultState(std::string_view state);
    bool HasState(std::string_view state) const;
    /// Goes from one state to another when a trigger is set, using the trigger up.
    void AddTriggerTransition(std::string_view from, std::string_view to, std::string trigger);
    /// Goes from one state to another while an integer parameter has a value.
    void AddIntegerTransition(std::string_view from, std::string_view to, std::string parameter, int value);
    /// Goes from one state to another when its clip has played to the end.
    void AddExitTransition(std::string_view from, std::string_view to);
    /// Calls back whenever a state's clip passes a point, from 0 at its start to 1 at its end.
    void AddEvent(std::string_view state, float normalizedTime, std::function<void()> callback);

    /// The trigger stays set until a transition uses it.
    void SetTrigger(std::string_view trigger) { triggers_.emplace(trigger); }
    void SetInteger(std::string_view parameter, int value) { integers_[std::string(parameter)] = value; }
    int GetInteger(std::string_view parameter) const;
    /// Starts a state from its beginning; an error when there is none of that name.
    void Play(std::string_view state);

    bool IsInState(std::string_view state) const { return !states_.empty() && states_[current_].clip->name == state; }
    /// How many clip lengths the current state has played; it goes on growing after the end.
    float NormalizedTime() const;

    float speed = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void CloneTo(GameObject& clone) const override;

private:
    struct ClipEvent {
        float normalizedTime;
        std::function<void()> callback;
    };
    struct State {
        AnimationClipPtr clip;
        bool loop = false;
        std::vector<ClipEvent> events;
    };
    struct Transition {
        enum class Kind { Trigger, Integer, Exit };
        Kind kind;
        /// Negative for any state.
        int from;
        int to;
        std::string parameter;
        int value;
    };
    /// The object of one track of the current clip, with the value it had before.
    struct Binding {
        Ref<GameObject> node;
        Vec4 rest;
    };

    int IndexOf(std::string_view state) const;
    void AddTransition(Transition::Kind kind, std::string_view from, std::string_view to, std::string parameter,
                       int value);
    bool IsDue(const Transition& transition) const;
    void TakeDueTransition();
    void Enter(int state);
    void Advance(float deltaTime);
    void Bind();
    void Unbind();
    void Pose();
    float Length() const;
    void RaiseEvents(float from, float to);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, int, std::less<>> integers_;
    std::vector<Binding> bindings_;
    int defaultState_ = 0;
    int current_ = 0;
    float time_ = 0;
    /// Counts the states entered, so that a clip's events stop when one of them starts another state.
    unsigned visit_ = 0;
};

} // namespace engine
