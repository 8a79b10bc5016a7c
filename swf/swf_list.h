#pragma once
// An ordered list of objects that frees them when it owns them; a list can lend its objects
// to a temporary holder by being made non-owning.
#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class SwfList {
public:
    explicit SwfList(bool ownsObjects = true) : ownsObjects_(ownsObjects) {}
    ~SwfList() { Clear(); }
    SwfList(const SwfList&) = delete;
    SwfList& operator=(const SwfList&) = delete;

    bool OwnsObjects() const { return ownsObjects_; }
    void SetOwnsObjects(bool value) { ownsObjects_ = value; }

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    T* operator[](int index) const { return items_.at(static_cast<size_t>(index)); }
    T* Last() const { return items_.empty() ? nullptr : items_.back(); }
    T* First() const { return items_.empty() ? nullptr : items_.front(); }

    // Appends and returns the object.
    template <class U>
    U* Add(U* item)
    {
        items_.push_back(item);
        return item;
    }
    void Insert(int index, T* item) { items_.insert(items_.begin() + index, item); }
    int IndexOf(const T* item) const
    {
        const auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    }
    // Takes the object out of the list without freeing it.
    T* Extract(int index)
    {
        T* item = items_.at(static_cast<size_t>(index));
        items_.erase(items_.begin() + index);
        return item;
    }
    void Delete(int index)
    {
        T* item = Extract(index);
        if (ownsObjects_)
            delete item;
    }
    void Move(int from, int to)
    {
        T* item = Extract(from);
        Insert(to, item);
    }
    void Clear()
    {
        std::vector<T*> items;
        items.swap(items_);
        if (ownsObjects_)
            for (T* item : items)
                delete item;
    }

    typename std::vector<T*>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T*>::const_iterator end() const { return items_.end(); }

private:
    std::vector<T*> items_;
    bool ownsObjects_;
};
