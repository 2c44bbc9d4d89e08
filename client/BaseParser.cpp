/*
 * Walks a text from position 1, asks the subclass's MatchAt at each place and stores each match as
 * an item, while the matcher edits the Text that the scan is reading.
 */
#include "client/BaseParser.h"

VIVUR_DEFINE_CLASS(TParserItem, TCollectionItem, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TBaseParser, TCollection, nullptr, [](auto&) {})

TBaseParser::TBaseParser()
    : TCollection(TParserItem::StaticClassInfo(), [](TCollection* c) -> TCollectionItem* { return new TParserItem(c); }) {}

void TBaseParser::Parse(QString& text) {
  Clear();
  Text = text;
  int pos = 1, len, kind;
  QString before = Text;
  while (FindNext(pos, len, kind)) {
    auto* item = static_cast<TParserItem*>(Add());
    item->Kind = kind;
    // Counted in the text as earlier matches left it, not in the original input: when a matcher
    // deletes its token, a second token directly behind it is found at the same Pos.
    item->Pos = pos;
    item->Len = len;
    // A matcher that left the text as it was would match here for ever.
    if (Text == before)
      ++pos;
    before = Text;
  }
  text = Text;
}

bool TBaseParser::FindNext(int& pos, int& len, int& kind) {
  for (; pos <= Text.size(); ++pos)
    if (MatchAt(pos, len, kind))
      return true;
  return false;
}

bool TBaseParser::NextChar(int& pos, QChar& c) const {
  if (pos < 1 || pos > Text.size())
    return false;
  c = Text[pos - 1];
  ++pos;
  return true;
}

bool TBaseParser::NextCharIn(int& pos, QChar& c, const QString& set) const {
  int p = pos;
  QChar ch;
  if (!NextChar(p, ch) || ch.unicode() > 0xFF || !set.contains(ch))
    return false;
  c = ch;
  pos = p;
  return true;
}

bool TBaseParser::NextDigit(int& pos, int& value) const {
  QChar c;
  if (!NextCharIn(pos, c, QStringLiteral("0123456789")))
    return false;
  value = c.unicode() - '0';
  return true;
}
