// The user's defaults of the payroll worksheets and reports (pages 81 and
// 83 to 88 of the settings dialog): the rows they show, other departments'
// data (facility 1071), the printing of consecutive reports and of the
// organisation-unit tree, and the grouping levels of the two aggregated
// payroll reports.
#pragma once

#include "ui/main/settings/usfTablePage.h"

#include <memory>

class TStringGrid;
class TWARLevels;

inline constexpr char SWARLevelHideNulls[] = "فقط موارد داراي اطلاعات";
inline constexpr char SWARLevelHideKindStr[] = "توصيف سطح نمايش داده نشود.";

// The levels of an aggregated payroll report (81 for payroll data, 83 for
// payroll events). The page edits a copy of the settings' levels, copied
// in when loaded and back when stored, so that cancelling the dialog
// leaves the settings' levels as they were. The levels editor is the
// payroll module's (SettingsProviders.h); without it the page lists the
// levels read-only: order, caption and description.
// Page 85: the payroll worksheets and records.
class TusfWInfParams : public TusfTablePage {
 public:
  using TusfTablePage::TusfTablePage;
};

class TusfWARLevelsPage : public TusfTablePage {
 public:
  TusfWARLevelsPage(TComponent* owner, bool forTranses);
  ~TusfWARLevelsPage() override;
  TWARLevels* Levels() const { return levels_.get(); }
  // The description of a level as the list shows it.
  static QString LevelDescription(bool hideNulls, bool hideKindStr);

  // The editor, or the read-only list while there is none.
  TWinControl* ARLevelsFrame = nullptr;

 protected:
  void AfterLoad() override;
  void AfterStore() override;

 private:
  TWARLevels* settingsLevels() const;
  void fillList();
  bool forTranses_;
  std::unique_ptr<TWARLevels> levels_;
  TStringGrid* list_ = nullptr;
};

class TusfWAR : public TusfWARLevelsPage {
 public:
  explicit TusfWAR(TComponent* owner) : TusfWARLevelsPage(owner, false) {}
};
class TusfWTRAR : public TusfWARLevelsPage {
 public:
  explicit TusfWTRAR(TComponent* owner) : TusfWARLevelsPage(owner, true) {}
};

// Registers the payroll pages with the settings dialog.
void RegisterPayrollSettingsPages();
