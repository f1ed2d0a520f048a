#include "assets/artwork.h"

#include <QHash>
#include <map>

#include "forms/artwork_hook.h"

namespace assets {

namespace {

struct Single {
  QSizeF natural;
  Draw draw;
};

struct Family {
  std::string prefix;
  QSizeF natural;
  std::function<bool(const std::string&)> accepts;
  FamilyDraw draw;
};

struct Registry {
  std::map<std::string, Single> singles;
  std::vector<Family> families;
  QHash<QString, QPixmap> cache;
};

Registry& R() {
  static Registry r;
  return r;
}

const Family* FindFamily(const std::string& name) {
  const Family* best = nullptr;
  for (const auto& f : R().families) {
    if (name.size() > f.prefix.size() && name.compare(0, f.prefix.size(), f.prefix) == 0 &&
        (!f.accepts || f.accepts(name.substr(f.prefix.size())))) {
      if (best == nullptr || f.prefix.size() > best->prefix.size()) best = &f;
    }
  }
  return best;
}

void Placeholder(QPainter& p, const QRectF& r, const std::string& name) {
  p.fillRect(r, QColor(255, 0, 255));
  p.setPen(Qt::black);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(name));
}

constexpr int kCacheLimit = 6000;

}  // namespace

bool Register(const std::string& name, QSizeF natural, Draw draw) {
  R().singles[name] = Single{natural, std::move(draw)};
  return true;
}

bool RegisterFamily(const std::string& prefix, QSizeF natural, std::function<bool(const std::string&)> accepts,
                    FamilyDraw draw) {
  R().families.push_back(Family{prefix, natural, std::move(accepts), std::move(draw)});
  return true;
}

bool RegisterSameAs(const std::string& name, const std::string& original, QSizeF natural) {
  return Register(name, natural, [original](QPainter& p, const QRectF& r) {
    QPixmap picture = Render(original, r.size().toSize());
    p.drawPixmap(r, picture, QRectF(picture.rect()));
  });
}

bool Has(const std::string& name) { return R().singles.count(name) != 0 || FindFamily(name) != nullptr; }

QSizeF NaturalSize(const std::string& name) {
  auto it = R().singles.find(name);
  if (it != R().singles.end()) return it->second.natural;
  if (const Family* f = FindFamily(name)) return f->natural;
  return {};
}

QImage RenderImage(const std::string& name, QSize pixels) {
  QImage img(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QRectF r(0, 0, img.width(), img.height());
  auto it = R().singles.find(name);
  if (it != R().singles.end()) {
    it->second.draw(p, r);
  } else if (const Family* f = FindFamily(name)) {
    f->draw(p, r, name.substr(f->prefix.size()));
  } else {
    Placeholder(p, r, name);
  }
  p.end();
  return img;
}

QPixmap Render(const std::string& name, QSize pixels) {
  if (pixels.width() <= 0 || pixels.height() <= 0) return {};
  QString key = QString::fromStdString(name) + QString("@%1x%2").arg(pixels.width()).arg(pixels.height());
  auto& cache = R().cache;
  auto it = cache.find(key);
  if (it != cache.end()) return it.value();
  if (cache.size() > kCacheLimit) cache.clear();
  QPixmap pm = QPixmap::fromImage(RenderImage(name, pixels));
  cache.insert(key, pm);
  return pm;
}

void DrawBackdrops(QPainter& p, const QRectF& r, const QRectF& place, std::initializer_list<Backdrop> backdrops) {
  if (place.width() <= 0 || place.height() <= 0) return;
  const qreal sx = r.width() / place.width(), sy = r.height() / place.height();
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  for (const Backdrop& b : backdrops) {
    // At the size the window draws it, on whole pixels, so that it lines up with the window's own.
    const QSize size(qRound(b.place.width() * sx), qRound(b.place.height() * sy));
    const QPoint at(qRound(r.left() + (b.place.left() - place.left()) * sx),
                    qRound(r.top() + (b.place.top() - place.top()) * sy));
    p.drawPixmap(at, Render(b.name, size));
  }
  p.restore();
}

void ClearCache() { R().cache.clear(); }

std::vector<std::string> RegisteredNames() {
  std::vector<std::string> names;
  for (auto& [n, s] : R().singles) names.push_back(n);
  return names;
}

void Install() {
  forms::SetArtProvider(forms::ArtProvider{
      [](const std::string& name, QSize px) { return Render(name, px); },
      [](const std::string& name) { return NaturalSize(name); },
  });
}

}  // namespace assets
