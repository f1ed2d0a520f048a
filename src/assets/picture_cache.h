#pragma once
// The drawn pictures kept for reuse, bounded by the bytes they take. When a new picture would take the cache
// over its budget, the pictures used longest ago are let go, one at a time, until it fits again: the pictures a
// window is showing stay, and nothing is ever thrown away all at once. Used on the GUI thread only.

#include <QPixmap>
#include <QSize>
#include <QtGlobal>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace assets {

// A picture drawn at a size in device pixels for a screen of `dpr` device pixels a pixel.
struct PictureKey {
  std::string name;
  QSize pixels;
  qreal dpr = 1;
};

class PictureCache {
 public:
  explicit PictureCache(qint64 budgetBytes) : budget_(budgetBytes) {}

  // The picture drawn for exactly this key, or null; a picture found counts as just used.
  const QPixmap* Find(const PictureKey& key);
  // The picture of `name` kept at the size nearest to `pixels` (whatever its ratio), or null.
  const QPixmap* Nearest(const std::string& name, QSize pixels);
  // Keeps a picture, letting go of the least recently used ones until the cache is within its budget again.
  // A picture bigger than the whole budget is not kept.
  void Insert(const PictureKey& key, const QPixmap& picture);
  void Clear();

  qint64 Bytes() const { return bytes_; }
  qint64 Budget() const { return budget_; }
  // A new budget; a smaller one lets go of pictures at once, oldest first.
  void SetBudget(qint64 budgetBytes);
  int Count() const { return static_cast<int>(entries_.size()); }

  // The bytes a picture takes.
  static qint64 Cost(const QPixmap& picture);
  // The key as one text: the name, the size and the ratio.
  static std::string KeyText(const PictureKey& key);

 private:
  struct Entry {
    std::string key;
    std::string name;
    QSize pixels;
    QPixmap picture;
    qint64 cost;
  };
  using List = std::list<Entry>;  // most recently used first

  void Remove(List::iterator it);
  void Trim();

  qint64 budget_;
  qint64 bytes_ = 0;
  List entries_;
  std::unordered_map<std::string, List::iterator> byKey_;
  std::unordered_map<std::string, std::vector<List::iterator>> byName_;
};

}  // namespace assets
