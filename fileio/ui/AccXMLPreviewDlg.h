// The contents summary of an exchange file of the accounting system: the
// base's header rows, then one row per kind of item the file holds, with
// its count; a kind the file does not hold adds no row.
#pragma once

#include "client/ui/XMLFileDlg.h"

#include <QString>
#include <utility>
#include <vector>

class TDOMNode;

class TAccXMLPreviewDlg : public TBaseXMLPreviewDlg {
  VIVUR_CLASS(TAccXMLPreviewDlg)
 public:
  explicit TAccXMLPreviewDlg(TComponent* owner) : TBaseXMLPreviewDlg(owner) {}
  void FillPreview(TDOMDocument& document) override;
};

// The kinds the file holds, in the order of the summary, each with its
// count (above 0); nothing for a document without a root element. Every
// element is visited once, whatever the number of kinds.
std::vector<std::pair<QString, int>> CountXMLContents(const TDOMNode& root);

// The preview button of the exchange-file import dialogs: the summary of
// the file, modally.
void ShowAccXMLPreview(const QString& fileName);
