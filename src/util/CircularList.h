// A list whose neighbour look-ups wrap around at both ends.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace OrcaWorks::Utility {

// A growable list with every list operation; it adds no state, only the two wrapping look-ups.
template <typename T>
class CircularList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    // The element before position `i`; for 0 the last one. Throws std::out_of_range outside the list.
    T& GetBack(std::size_t i) { return (*this)[BackIndex(i)]; }
    const T& GetBack(std::size_t i) const { return (*this)[BackIndex(i)]; }
    // The element after position `i`; for the last position the first one. Throws std::out_of_range outside
    // the list.
    T& GetFront(std::size_t i) { return (*this)[FrontIndex(i)]; }
    const T& GetFront(std::size_t i) const { return (*this)[FrontIndex(i)]; }

private:
    std::size_t BackIndex(std::size_t i) const {
        CheckPosition(i);
        return i == 0 ? this->size() - 1 : i - 1;
    }
    std::size_t FrontIndex(std::size_t i) const {
        CheckPosition(i);
        return i + 1 == this->size() ? 0 : i + 1;
    }
    void CheckPosition(std::size_t i) const {
        if (i >= this->size()) throw std::out_of_range("position outside the circular list");
    }
};

}  // namespace OrcaWorks::Utility
