// A control array: controls of one kind sharing a name, indexed from a base index (0 unless given).
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

template <class T> class ControlArray {
public:
    template <class... Args>
    ControlArray(int first, int count, const std::function<std::unique_ptr<T>(int)>& make) : first_(first) {
        for (int i = 0; i < count; ++i)
            items_.push_back(make(first + i));
    }

    T& operator[](int index) { return *items_.at(static_cast<std::size_t>(index - first_)); }
    const T& operator[](int index) const { return *items_.at(static_cast<std::size_t>(index - first_)); }
    int first() const { return first_; }
    int last() const { return first_ + static_cast<int>(items_.size()) - 1; }
    int count() const { return static_cast<int>(items_.size()); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    int first_;
    std::vector<std::unique_ptr<T>> items_;
};

} // namespace platform
