#pragma once
// A property of a window or control: holds its own value and tells its owner when the value changes,
// so that the screen can follow. Reading never asks the screen.

#include <string>
#include <utility>

namespace forms {

class PropOwner {
 public:
  virtual ~PropOwner() = default;
  virtual void PropertyChanged() = 0;
};

template <class T>
class Prop {
 public:
  explicit Prop(PropOwner* owner, T value = T{}) : owner_(owner), value_(std::move(value)) {}
  Prop(const Prop&) = delete;

  Prop& operator=(const Prop& other) { return *this = other.value_; }
  Prop& operator=(const T& value) {
    if (!(value_ == value)) {
      value_ = value;
      if (owner_ != nullptr) owner_->PropertyChanged();
    }
    return *this;
  }
  template <class U, class = std::enable_if_t<std::is_constructible_v<T, U&&> && !std::is_same_v<std::decay_t<U>, T> &&
                                              !std::is_same_v<std::decay_t<U>, Prop>>>
  Prop& operator=(U&& value) {
    return *this = T(std::forward<U>(value));
  }

  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  const T* operator->() const { return &value_; }

  template <class U>
  Prop& operator+=(const U& d) {
    return *this = T(value_ + d);
  }
  template <class U>
  Prop& operator-=(const U& d) {
    return *this = T(value_ - d);
  }

  // Sets the value without telling the owner (for the owner's own bookkeeping).
  void SetQuietly(T value) { value_ = std::move(value); }

 private:
  PropOwner* owner_;
  T value_;
};

template <class T>
bool operator==(const Prop<T>& a, const Prop<T>& b) {
  return a.get() == b.get();
}
template <class T, class U>
bool operator==(const Prop<T>& a, const U& b) {
  return a.get() == b;
}
template <class T, class U>
bool operator==(const U& a, const Prop<T>& b) {
  return a == b.get();
}
template <class T, class U>
bool operator!=(const Prop<T>& a, const U& b) {
  return !(a.get() == b);
}

inline std::string operator+(const Prop<std::string>& a, const std::string& b) { return a.get() + b; }
inline std::string operator+(const std::string& a, const Prop<std::string>& b) { return a + b.get(); }
inline std::string operator+(const Prop<std::string>& a, const char* b) { return a.get() + b; }
inline std::string operator+(const char* a, const Prop<std::string>& b) { return a + b.get(); }

}  // namespace forms
