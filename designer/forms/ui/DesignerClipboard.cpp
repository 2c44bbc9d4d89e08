// The designer's clipboard: the selected components go to the system
// clipboard twice, under the designer's own format and as plain DFM text,
// and come back from either. Whatever the clipboard holds is outside input:
// it is read only through the reader of stored definitions (the designable
// classes, no handler bound, the DFM parser's limits).
#include "designer/forms/ui/Designer.h"

#include "controls/ZfdTypes.h"
#include "designer/forms/ui/DefDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "ui/framework/BaseCDSFrame.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The reader of pasted components: the stored definitions' rules, clashing
// names through the designer, what is read selected.
class TPasteReader : public TZfdReader {
 public:
  TPasteReader(TBaseDesigner* designer, const std::function<bool(const TClassInfo&)>& allow) : designer_(designer) {
    AllowClass = allow;
  }
  void SetName(TComponent* component, QString& name) override {
    if (designer_->Form && Root() == designer_->Form && designer_->Form->FindComponent(name))
      name = designer_->UniqueName(name);
    TDfmReader::SetName(component, name);
  }

 private:
  TBaseDesigner* designer_;
};

// Offset of the first character after blanks, or -1 when the blanks run
// past the first 256 characters.
int SkipBlanks(const QString& text, int from) {
  int i = from;
  while (i < text.size() && i - from < 256 &&
         (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
    ++i;
  return i - from < 256 ? i : -1;
}

bool StartsObject(const QString& text, int at) {
  return text.mid(at, 6).compare(QLatin1String("OBJECT"), Qt::CaseInsensitive) == 0 ||
         text.mid(at, 6).compare(QLatin1String("INLINE"), Qt::CaseInsensitive) == 0;
}

}  // namespace

const QString& DesignerClipboardFormat() {
  static const QString format = QStringLiteral("application/x-vivur-designer-components");
  return format;
}

bool ClipboardHasComponents() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasFormat(DesignerClipboardFormat());
}

std::vector<TDfmNode> ParseClipboardText(const QString& text) {
  std::vector<TDfmNode> nodes;
  if (text.size() > MaxDfmTextLength)
    throw EParserError(QStringLiteral("DFM text too large (%1 characters)").arg(text.size()));
  int at = 0;
  for (;;) {
    const int start = SkipBlanks(text, at);
    if (start < 0 || start >= text.size() || !StartsObject(text, start)) break;
    int consumed = 0;
    nodes.push_back(ParseDfmText(text.mid(start), &consumed));
    at = start + consumed;
  }
  return nodes;
}

bool TBaseDesigner::PasteClassAllowed(const TClassInfo& cls) { return IsFormDefClassAllowed(cls); }

void TBaseDesigner::CopySelection() {
  PurgeSelection();
  if (Selection.Count() == 0 || !Form) return;
  KeepSameParent(dynamic_cast<TControl*>(Selection.First()));
  CheckCopy();
  TDfmWriter writer;
  QString text;
  for (TComponent* c : Selection.List()) text += PrintDfmNode(writer.WriteComponentNode(c, Form));
  auto data = std::make_unique<QMimeData>();
  data->setData(DesignerClipboardFormat(), text.toUtf8());
  data->setText(text);
  QGuiApplication::clipboard()->setMimeData(data.release());
}

void TBaseDesigner::PasteFromClipboard() {
  if (!Form) return;
  TWinControl* container = Form;
  if (Selection.Count() > 1) return;
  if (Selection.Count() == 1) {
    auto* selected = dynamic_cast<TControl*>(Selection.First());
    if (!selected) return;
    if (AcceptsControls(selected))
      container = static_cast<TWinControl*>(selected);
    else if (auto* pc = dynamic_cast<TPageControl*>(selected); pc && pc->ActivePage())
      container = pc->ActivePage();
    else if (selected->Parent())
      container = selected->Parent();
  }
  CheckInsertParent(container);
  ClearSelection();
  QString text;
  if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
    if (data->hasFormat(DesignerClipboardFormat()))
      text = QString::fromUtf8(data->data(DesignerClipboardFormat()));
    else if (data->hasText())
      text = data->text();
  }
  const std::vector<TDfmNode> nodes = ParseClipboardText(text);
  if (nodes.empty()) return;
  TPasteReader reader(this, [this](const TClassInfo& cls) { return PasteClassAllowed(cls); });
  if (DefDlg) reader.OnFindComponentInstance = DefDlg->FindComponentInstance;
  HideSelection();
  // What was read stays on the form and selected, also when a later
  // component fails.
  struct Show {
    TBaseDesigner* d;
    ~Show() {
      d->MoveSelection(0, 0);
      d->ShowSelection();
    }
  } show{this};
  for (const TDfmNode& node : nodes) {
    TComponent* c = reader.ReadComponentNode(node, Form, container);
    if (c && CanSelect(c) && !Selection.Contains(c)) Selection.Add(c);
  }
}
