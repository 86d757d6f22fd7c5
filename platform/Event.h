#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace ma {

// Identifies a listener added as a function object, for removing exactly that one.
struct ListenerToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Owns listeners for code that is no component (a test's probe, a headless session): a function
// listener added with a scope as its owner is never called once the scope is gone, so it needs
// no mirrored remove.
class ListenerScope : public Object {};

// An ordered list of listeners. A raise calls them in the order they were added, over the list
// as it stood when the raise began (a listener added during a raise is first called by the
// next one). The same listener added twice runs twice; removing takes out its latest
// registration. Listeners are identified by object and operation; a listener whose object has
// been destroyed is never called.
template <class... Args>
class ListenerList {
public:
    template <auto Method, class C>
    void Add(C& owner) {
        Edit().push_back(Listener{Ref<Object>(static_cast<Object*>(&owner)), &owner,
                                  &CallMember<Method, C>, nullptr,
                                  reinterpret_cast<std::uintptr_t>(&CallMember<Method, C>)});
    }
    template <auto Method, class C>
    void Remove(C& owner) {
        RemoveMatching(&owner, reinterpret_cast<std::uintptr_t>(&CallMember<Method, C>));
    }

    // A function object listener; `owner`, if given, decides its liveness.
    template <class F>
    ListenerToken Add(F&& function, const Object* owner = nullptr) {
        const ListenerToken token{NextToken()};
        auto stored =
            std::make_shared<std::function<void(Args...)>>(Adapt(std::forward<F>(function)));
        Edit().push_back(Listener{Ref<Object>(const_cast<Object*>(owner)),
                                  owner ? const_cast<Object*>(owner) : nullptr, &CallFunction,
                                  std::move(stored), static_cast<std::uintptr_t>(token.id)});
        return token;
    }
    void Remove(ListenerToken token) {
        if (!token) return;
        auto& list = Edit();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->function && it->identity == static_cast<std::uintptr_t>(token.id)) {
                list.erase(std::next(it).base());
                return;
            }
        }
    }

    void RemoveAll() { listeners_.reset(); }
    int count() const { return listeners_ ? static_cast<int>(listeners_->size()) : 0; }
    bool empty() const { return count() == 0; }

    void Raise(Args... args) const { RaiseOver(Snapshot(), args...); }

    // The list as it stands now; later edits do not change it.
    std::shared_ptr<const void> Snapshot() const { return listeners_; }
    static void RaiseOver(const std::shared_ptr<const void>& snapshot, Args... args) {
        if (!snapshot) return;
        for (const Listener& l : *static_cast<const std::vector<Listener>*>(snapshot.get())) {
            if (l.target && !l.owner) continue;
            l.call(l.target, l.function.get(), args...);
        }
    }

private:
    using Call = void (*)(void* target, const std::function<void(Args...)>* function, Args...);
    struct Listener {
        Ref<Object> owner;
        void* target;
        Call call;
        std::shared_ptr<std::function<void(Args...)>> function;
        std::uintptr_t identity;
    };

    template <auto Method, class C>
    static void CallMember(void* target, const std::function<void(Args...)>*, Args... args) {
        C* self = static_cast<C*>(target);
        if constexpr (std::is_invocable_v<decltype(Method), C*, Args...>) {
            std::invoke(Method, self, args...);
        } else {
            std::invoke(Method, self);
        }
    }
    static void CallFunction(void*, const std::function<void(Args...)>* function, Args... args) {
        (*function)(args...);
    }
    template <class F>
    static std::function<void(Args...)> Adapt(F&& function) {
        if constexpr (std::is_invocable_v<F, Args...>) {
            return std::function<void(Args...)>(std::forward<F>(function));
        } else {
            return [f = std::forward<F>(function)](Args...) { f(); };
        }
    }
    static std::uint64_t NextToken() {
        static std::uint64_t next = 0;
        return ++next;
    }

    // Copy on write: a raise in progress keeps the list it began with.
    std::vector<Listener>& Edit() {
        if (!listeners_) {
            listeners_ = std::make_shared<std::vector<Listener>>();
        } else if (listeners_.use_count() > 1) {
            listeners_ = std::make_shared<std::vector<Listener>>(*listeners_);
        }
        return *listeners_;
    }
    void RemoveMatching(const void* target, std::uintptr_t identity) {
        if (!listeners_) return;
        auto& list = Edit();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (!it->function && it->target == target && it->identity == identity) {
                list.erase(std::next(it).base());
                return;
            }
        }
    }

    std::shared_ptr<std::vector<Listener>> listeners_;
};

// A code-level event: listeners are added only in code.
template <class... Args>
class CodeEvent {
public:
    template <auto Method, class C>
    void AddListener(C& owner) {
        list_.template Add<Method>(owner);
    }
    template <auto Method, class C>
    void RemoveListener(C& owner) {
        list_.template Remove<Method>(owner);
    }
    template <class F>
    ListenerToken AddListener(F&& function, const Object* owner = nullptr) {
        return list_.Add(std::forward<F>(function), owner);
    }
    void RemoveListener(ListenerToken token) { list_.Remove(token); }
    void RemoveAllListeners() { list_.RemoveAll(); }

    void Invoke(Args... args) const { list_.Raise(args...); }
    int listenerCount() const { return list_.count(); }

private:
    ListenerList<Args...> list_;
};

// A configured event: listeners wired by the scene configuration (Wire) and listeners added in
// code (AddListener) are kept apart; a raise calls the wired ones first.
template <class... Args>
class ConfiguredEvent {
public:
    template <auto Method, class C>
    void Wire(C& owner) {
        wired_.template Add<Method>(owner);
    }
    template <class F>
    ListenerToken Wire(F&& function, const Object* owner = nullptr) {
        return wired_.Add(std::forward<F>(function), owner);
    }

    template <auto Method, class C>
    void AddListener(C& owner) {
        added_.template Add<Method>(owner);
    }
    template <auto Method, class C>
    void RemoveListener(C& owner) {
        added_.template Remove<Method>(owner);
    }
    template <class F>
    ListenerToken AddListener(F&& function, const Object* owner = nullptr) {
        return added_.Add(std::forward<F>(function), owner);
    }
    void RemoveListener(ListenerToken token) { added_.Remove(token); }
    // Removes the listeners added in code; the wired ones stay.
    void RemoveAllListeners() { added_.RemoveAll(); }

    void Invoke(Args... args) const {
        const auto wired = wired_.Snapshot();
        const auto added = added_.Snapshot();
        ListenerList<Args...>::RaiseOver(wired, args...);
        ListenerList<Args...>::RaiseOver(added, args...);
    }
    int wiredCount() const { return wired_.count(); }
    int addedCount() const { return added_.count(); }

private:
    ListenerList<Args...> wired_;
    ListenerList<Args...> added_;
};

}  // namespace ma
