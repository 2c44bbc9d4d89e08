// Time to load, select and read a large exchange-like document, and to
// write it again. Prints milliseconds per step.
#include "platform/xml/DOMDocument.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

int main() {
  const int vouchers = 20000, lines = 10;
  // The text is assembled in memory before any timer starts, so building it counts in no step.
  QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><_VQXML><_Arts>");
  for (int v = 1; v <= vouchers; ++v) {
    text += QStringLiteral("<_Art Key=\"%1\" Num=\"%1\" Date=\"45371\" Desc=\"سند شماره %1 &amp;amp; شرح\">").arg(v);
    for (int l = 1; l <= lines; ++l)
      text += QStringLiteral("<_Trans Key=\"%1\" Acc=\"%2\" Deb=\"1250000.5\" Desc=\"شرح سطر\"/>")
                  .arg(v * 100 + l)
                  .arg(l);
    text += QStringLiteral("</_Art>");
  }
  text += QStringLiteral("</_Arts></_VQXML>");
  std::printf("input: %lld MiB\n", (long long)(text.toUtf8().size() >> 20));

  QElapsedTimer t;
  TDOMDocument doc;
  t.start();
  if (!doc.loadXML(text)) {
    std::printf("load failed: %s\n", qPrintable(doc.parseError().reason));
    return 1;
  }
  // restart() returns the time since the last start and begins again, so each figure covers one
  // step plus the printing of the line before it.
  std::printf("loadXML: %lld ms\n", (long long)t.restart());
  TDOMNodeList arts = doc.documentElement().selectNodes(QStringLiteral("_Arts/_Art"));
  std::printf("selectNodes _Arts/_Art (%zu): %lld ms\n", arts.size(), (long long)t.restart());
  // Adding the keys makes every read yield a used result. Voucher v adds 1000v + 55, in all
  // 200011100000, which needs more than 32 bits.
  long long sum = 0;
  for (const TDOMNode& a : arts)
    for (const TDOMNode& l : a.selectNodes(QStringLiteral("_Trans")))
      sum += l.selectSingleNode(QStringLiteral("@Key")).text().toLongLong();
  std::printf("lines and @Key reads (sum %lld): %lld ms\n", sum, (long long)t.restart());
  // Started at the document, this has to find all 200000 lines at any depth.
  size_t all = doc.selectNodes(QStringLiteral("//_Trans")).size();
  std::printf("//_Trans (%zu): %lld ms\n", all, (long long)t.restart());
  QString out = doc.xml();
  std::printf("xml: %lld ms\n", (long long)t.restart());
  return 0;
}
