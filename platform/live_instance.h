#pragma once
// For the few objects the whole program shares (its state, its tables, its play store): the
// start-up makes one and owns it, and code that is not handed it reaches it through live().
// A test makes its own in the same way; the one made last and still alive is the live one, so
// a test's object stands in for the program's while it exists and nothing has to be reset.
#include <algorithm>
#include <vector>

template <typename T>
class LiveInstance {
public:
    // The live object, or nullptr when none is alive.
    // The cast is made only here, when the object is read: while the base is made or ended,
    // the derived object does not exist yet or any more, so the list keeps base pointers.
    static T* live() { return made().empty() ? nullptr : static_cast<T*>(made().back()); }

protected:
    LiveInstance() { made().push_back(this); }
    ~LiveInstance() { std::erase(made(), this); }
    LiveInstance(const LiveInstance&) = delete;
    LiveInstance& operator=(const LiveInstance&) = delete;

private:
    static std::vector<LiveInstance*>& made()
    {
        static std::vector<LiveInstance*> objects;
        return objects;
    }
};
