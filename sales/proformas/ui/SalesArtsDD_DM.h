// The captions of the sales sheets' pick list of document kinds
// (sart_DocKind): 0 invoice, 1 sales-return statement, 2 discount and
// commission adjustment sheet. The screens that name a sales sheet by its
// kind (the trace trees, the document lists) take them from here.
#pragma once

#include <QString>

class TSalesArtsDD_DM {
 public:
  // The pick-list caption of the kind; empty for a kind outside the list.
  static QString GetDocKindCaption(int docKind);
};
