// The contents summary of a 50 MB exchange file: the time to count its
// kinds against the time to load and parse the file alone (goal: within
// 1.5 times, one walk over the elements rather than one per kind).
#include "fileio/ui/AccXMLPreviewDlg.h"
#include "platform/xml/DOMDocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication qapp(argc, argv);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("exchange.xml"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
      return 1;
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<_VQXML AppId=\"1\" Ver=\"2\" Desc=\"bench\">");
    f.write("<_AccLs>");
    for (int i = 0; i < 20000; ++i)
      f.write(QStringLiteral("<_AccL Key=\"%1\"><_Acc Code=\"%1\" Name=\"حساب شماره %1\"/></_AccL>").arg(i).toUtf8());
    f.write("</_AccLs><_Arts>");
    int art = 0;
    while (f.size() < 50ll * 1024 * 1024) {
      QByteArray a = QStringLiteral("<_Art Num=\"%1\" Desc=\"سند شماره %1\">").arg(++art).toUtf8();
      for (int l = 0; l < 20; ++l)
        a += QStringLiteral("<_Trans Acc=\"%1\" Deb=\"%2\" Desc=\"شرح سطر %2 سند %1\"/>").arg(art).arg(l * 1000).toUtf8();
      f.write(a + "</_Art>");
    }
    f.write("</_Arts></_VQXML>");
  }
  const double mb = double(QFile(path).size()) / (1024.0 * 1024.0);
  // The better of three runs of each.
  qint64 parse = -1, count = -1;
  int kinds = 0;
  for (int run = 0; run < 3; ++run) {
    QElapsedTimer t;
    t.start();
    {
      TDOMDocument doc;
      doc.load(path);
    }
    const qint64 p = t.elapsed();
    t.restart();
    {
      TDOMDocument doc;
      doc.load(path);
      kinds = int(CountXMLContents(doc.documentElement()).size());
    }
    const qint64 c = t.elapsed();
    parse = parse < 0 ? p : std::min(parse, p);
    count = count < 0 ? c : std::min(count, c);
  }
  const double ratio = parse > 0 ? double(count) / double(parse) : 0;
  std::printf("exchange file: %.1f MB, %d kinds shown\n", mb, kinds);
  std::printf("load and parse alone: %lld ms\n", static_cast<long long>(parse));
  std::printf("load, parse and count: %lld ms (%.2fx; goal 1.5x) %s\n", static_cast<long long>(count), ratio,
              ratio <= 1.5 ? "met" : "MISSED");
  return 0;
}
