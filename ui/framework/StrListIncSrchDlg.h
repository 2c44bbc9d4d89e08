// The list search ("جستجو در فهرست"): searches an in-memory list of strings
// while the user types and returns the index of the chosen one. The
// searchable combo and list boxes open it when the user starts typing in
// them, as does the field list of the search dialog. A timer polls the
// typed text every 500 ms; a worker thread matches it and hands the result
// back through a synchronised call, one thread at a time.
//
//   int index;
//   if (ShowStrListIncSrch(names, index, QChar(u'ک'), QString())) combo->SetItemIndex(index);
#pragma once

#include "platform/rtl/StringList.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Thread.h"

#include <memory>

class TBitBtn;
class TEdit;
class TLabel;
class TListBox;
class TStrListIncSrchDlg;
class TTimer;

inline constexpr char SStrListSearchCaption[] = "جستجو در فهرست";
inline constexpr char SNoResultLineSelected[] = "هيچيك از سطرها انتخاب نشدهاند.";

// Matches one text against the dialog's items: the items that match the
// text itself, then text + "*", "*" + text + "*", "*" + the text with its
// blanks as "*" + "*", then those holding every word; each item at most
// once (texts compared without regard to case).
class TStrListIncSrchThread : public TThread {
 public:
  TStrListIncSrchThread(TStrListIncSrchDlg* dialog, const QString& text);
  ~TStrListIncSrchThread() override;
  const QString SearchText;
  TStringList Results;
  TStrListIncSrchDlg* const Dialog;

  // The matching itself, on the calling thread (Execute runs it).
  static void Match(const TStringList& items, const QString& text, TStringList& results);

 protected:
  void Execute() override;
};

class TStrListIncSrchDlg : public TForm {
  VIVUR_CLASS(TStrListIncSrchDlg)
 public:
  explicit TStrListIncSrchDlg(TComponent* owner) : TForm(owner) {}
  ~TStrListIncSrchDlg() override;
  QStringList DfmResources() const override;
  void BeforeDestruction() override;

  TLabel* lbl_SrchStr = nullptr;
  TEdit* edt_SrchStr = nullptr;
  TLabel* lbl_Res = nullptr;
  TListBox* lb_Res = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;
  TTimer* TheTimer = nullptr;

  // The searched strings, normalised (keheh and Farsi yeh as their Arabic
  // forms), each with its object; they do not change while the dialog shows.
  TStringList SearchItems;
  std::unique_ptr<TStrListIncSrchThread> SearchThread;
  bool Busy = false;
  QString LastSearchText;

  void InitListSearch(const TStringList& strings, QChar firstChar, const QString& caption);
  // The index in SearchItems of the selected line (-1 when none): by its
  // object when it has one, else by its text.
  int GetResultIndex() const;
  // Runs one step of the timer now (tests and the timer itself).
  void TheTimerTimer(TObject* Sender);
  void ShowListResults(const TStringList& results);
  void SetBusy(bool busy) { Busy = busy; }

  void edt_SrchStrKeyDown(TObject* Sender, quint16& Key, TShiftState Shift);
  void lb_ResDblClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  void stopSearching();
  bool searchedOnce_ = false;
};

// Shows the list search over strings; true with index set (the position in
// strings) when the user chose one. A first character other than 0 is
// typed in for the user.
bool ShowStrListIncSrch(const TStringList& strings, int& index, QChar firstChar, const QString& caption);

// The same in a dialog of the given class: TStrListIncSrchDlg or a
// registered descendant (null: the standard dialog).
using TStrListIncSrchDlgClass = const TClassInfo*;
bool ShowStrListIncSrch(TStrListIncSrchDlgClass dlgClass, const TStringList& strings, int& index, QChar firstChar,
                        const QString& caption);

// Installs the list search as the searchable combo and list boxes' dialog
// and as the dataset definitions' list search.
void InstallListSearch();
void UninstallListSearch();
