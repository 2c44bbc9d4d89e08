// TBaseParser: scans a text for the tokens a subclass recognises and keeps
// one TParserItem per match. A matcher that reports a match changes the text
// there (the known ones delete the token), and scanning resumes at the same
// position.
#pragma once

#include "platform/ui/Collection.h"

#include <QString>

class TParserItem : public TCollectionItem {
  VIVUR_CLASS(TParserItem)

 public:
  explicit TParserItem(TCollection* collection) : TCollectionItem(collection) {}
  int Kind = 0;
  int Pos = 0;  // 1-based position of the match in the text
  int Len = 0;  // what the matcher returned as the length
};

class TBaseParser : public TCollection {
  VIVUR_CLASS(TBaseParser)

 public:
  TBaseParser();
  TParserItem* Items(int index) const { return static_cast<TParserItem*>(TCollection::Items(index)); }

  // Replaces the items by the matches in `text` and gives back the text as
  // the matchers left it.
  void Parse(QString& text);
  // The next match from `pos` on (1-based); `pos` is left at the match.
  bool FindNext(int& pos, int& len, int& kind);
  // Whether a token starts at `pos`; a match changes Text at `pos`.
  virtual bool MatchAt(int pos, int& len, int& kind) = 0;

  // Readers for matchers, on a local copy of the position.
  bool NextChar(int& pos, QChar& c) const;
  // The next character when it is in `set` (nothing above U+00FF is);
  // otherwise false with `pos` unchanged.
  bool NextCharIn(int& pos, QChar& c, const QString& set) const;
  bool NextDigit(int& pos, int& value) const;

 protected:
  QString Text;
};
