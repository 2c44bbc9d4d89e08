/*
 * Loads stored template texts onto live components. The chain reader first collects rows from the
 * dataset by following parent numbers, then replays their texts, so the dataset is no longer
 * needed once a text is being read. The functions that take a text directly skip the dataset but
 * use the same restricted reader.
 */
#include "report/ui/ZpdTemplateReader.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Forms.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdDrawBox.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMetaData.h"

#include <QSet>
#include <vector>

namespace {

// Reads stored template texts: report classes only, handlers unbound.
class TTemplateDfmReader : public TDfmReader {
 public:
  // Runs for each text read, so the registrations must bear being repeated.
  TTemplateDfmReader() {
    RegisterZpdComponentClasses();
    RegisterZpdMetaDataClasses();
    RegisterZpdDrawClasses();
    AllowClass = ZpdTemplateClassAllowed;
  }
  const TMethodBinding* FindMethod(TComponent*, const QString&) override { return nullptr; }
};

struct TemplateRow {
  QString Dfm;
  int Parent = 0;
};

}  // namespace

// Classes derived from these four pass as well.
bool ZpdTemplateClassAllowed(const TClassInfo& cls) {
  return cls.InheritsFrom(&TCustomBandReport::StaticClassInfo()) ||
         cls.InheritsFrom(&TBRCustomBand::StaticClassInfo()) || cls.InheritsFrom(&TBRPrintable::StaticClassInfo()) ||
         cls.InheritsFrom(&TZpdMetaData::StaticClassInfo());
}

void TZpdTemplateReader::Apply(TComponent* target, int number) {
  // The chain is read child first and applied root first; a number met
  // again ends it, so a loop in the stored parents cannot run forever.
  std::vector<TemplateRow> chain;
  QSet<int> seen;
  for (int n = number; n != 0 && !seen.contains(n);) {
    seen.insert(n);
    // Closes the dataset at the end of each round, also on the break below or an exception; the
    // row is copied out before that.
    struct Closer {
      TClientDataSet* ds;
      ~Closer() { ds->Close(); }
    };
    // Closed first so that Open fetches the row for the new ANum.
    templates_->Close();
    templates_->Params().ParamByName(QStringLiteral("ANum")).Value = n;
    templates_->Open();
    Closer closer{templates_};
    // A missing row ends the chain; what was collected so far is still applied.
    if (templates_->IsEmpty()) break;
    TemplateRow row;
    row.Dfm = templates_->FieldByName(QStringLiteral("pt_Dfm"))->AsString();
    const QString desc = templates_->FieldByName(QStringLiteral("pt_Desc"))->AsString();
    row.Parent = templates_->FieldByName(QStringLiteral("pt_ParentNum"))->AsInteger();
    // Goes from child to parent, so the nearest non-empty description wins.
    if (description_.isEmpty()) description_ = desc;
    n = row.Parent;
    chain.push_back(std::move(row));
  }
  // With 7 refining 3, the chain holds 7, 3 and the texts are read as 3, 7. An empty text changes
  // nothing and is skipped.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (!it->Dfm.isEmpty()) {
      TTemplateDfmReader reader;
      if (OnFindInstance) reader.OnFindComponentInstance = OnFindInstance;
      reader.ReadRoot(it->Dfm, target);
    }
}

QString ReadTemplateText(TComponent* target, TClientDataSet* templates, int number,
                         const TZpdFindInstanceEvent& onFindInstance) {
  TZpdTemplateReader reader(templates);
  reader.OnFindInstance = onFindInstance;
  reader.Apply(target, number);
  return reader.Description();
}

void ReadColumnSetText(const QString& text, TZpdMetaData* model, const TZpdFindInstanceEvent& onFindInstance) {
  TTemplateDfmReader reader;
  if (onFindInstance) reader.OnFindComponentInstance = onFindInstance;
  reader.ReadRoot(text, model);
}

void ReadTemplateDfmText(const QString& text, TComponent* target,
                         const Event<void(TDfmReader* Reader, const QString& Name, TComponent*& Instance)>&
                             onFindInstance) {
  TTemplateDfmReader reader;
  if (onFindInstance) reader.OnFindComponentInstance = onFindInstance;
  reader.ReadRoot(text, target);
}
