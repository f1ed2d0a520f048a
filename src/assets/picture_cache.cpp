/*
 * Keeps drawn pixmaps within a byte budget. One list owns the entries, and two maps hold iterators
 * into it, by full key for exact lookups and by name for the closest size. Moving an entry within
 * the list leaves its iterators valid; Remove and Clear keep list, maps and byte total in step. A
 * pointer handed out lasts only until its entry is let go.
 */
#include "assets/picture_cache.h"

#include <algorithm>
#include <cstdlib>

namespace assets {

// The ratio is rounded to thousandths: 64 by 32 at 1.25 gives a key ending in @64x32*1250.
std::string PictureCache::KeyText(const PictureKey& key) {
  std::string text = key.name;
  text += '@';
  text += std::to_string(key.pixels.width());
  text += 'x';
  text += std::to_string(key.pixels.height());
  text += '*';
  text += std::to_string(qRound(key.dpr * 1000));
  return text;
}

qint64 PictureCache::Cost(const QPixmap& picture) {
  return static_cast<qint64>(picture.width()) * picture.height() * std::max(1, picture.depth() / 8);
}

const QPixmap* PictureCache::Find(const PictureKey& key) {
  auto it = byKey_.find(KeyText(key));
  if (it == byKey_.end()) return nullptr;
  entries_.splice(entries_.begin(), entries_, it->second);  // now the most recently used
  return &it->second->picture;
}

// Distance adds the width and height differences: for 100x50 wanted, 90x50 (10) beats 100x70 (20).
// Being found here does not count as a use.
const QPixmap* PictureCache::Nearest(const std::string& name, QSize pixels) {
  auto it = byName_.find(name);
  if (it == byName_.end() || it->second.empty()) return nullptr;
  const Entry* best = nullptr;
  long bestDistance = 0;
  for (List::iterator e : it->second) {
    long distance = std::labs(static_cast<long>(e->pixels.width()) - pixels.width()) +
                    std::labs(static_cast<long>(e->pixels.height()) - pixels.height());
    if (best == nullptr || distance < bestDistance) {
      best = &*e;
      bestDistance = distance;
    }
  }
  return &best->picture;
}

void PictureCache::Insert(const PictureKey& key, const QPixmap& picture) {
  std::string text = KeyText(key);
  // The old entry goes even if the new picture proves too big to keep, so an outdated one is never
  // found.
  if (auto old = byKey_.find(text); old != byKey_.end()) Remove(old->second);
  const qint64 cost = Cost(picture);
  if (cost > budget_) return;
  entries_.push_front(Entry{text, key.name, key.pixels, picture, cost});
  byKey_.emplace(std::move(text), entries_.begin());
  byName_[key.name].push_back(entries_.begin());
  bytes_ += cost;
  Trim();
}

void PictureCache::Remove(List::iterator it) {
  auto& sizes = byName_[it->name];
  sizes.erase(std::remove(sizes.begin(), sizes.end(), it), sizes.end());
  if (sizes.empty()) byName_.erase(it->name);
  byKey_.erase(it->key);
  bytes_ -= it->cost;
  // Last, since the steps above still read the entry's name, key and cost.
  entries_.erase(it);
}

void PictureCache::Trim() {
  while (bytes_ > budget_ && !entries_.empty()) Remove(std::prev(entries_.end()));
}

void PictureCache::SetBudget(qint64 budgetBytes) {
  budget_ = budgetBytes;
  Trim();
}

void PictureCache::Clear() {
  entries_.clear();
  byKey_.clear();
  byName_.clear();
  bytes_ = 0;
}

}  // namespace assets
