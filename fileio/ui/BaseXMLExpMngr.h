// The base of the export managers that write an exchange file (root
// _VQXML). One manager lives for one run: it owns the document being
// built and the user's note, shows the run's progress on the wait form the
// run creates, runs the selections on datasets bound to the application's
// request provider, writes the file header and saves the file.
//
//   TMyExpMngr m;                        // derives from TBaseXMLExpMngr
//   m.WaitForm = ShowStoppableProgressForm(nullptr);
//   m.SetWaitMessage(text, false, true); // reading...
//   for (...) { ...; m.StepProgress(total, ++done); }   // may abort silently
//   m.WriteRootAttributes(total);
//   m.SaveExportFile();                  // false: the user gave up the file
//
// Failures: a stop confirmed on the wait form raises EAbort from
// StepProgress; a save error is shown and the file dialog comes back.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class TDOMDocument;
class TOrvaCDS;
class TWaitForm;

inline constexpr char SExpSaving[] = "ذخيره فايل صادره";
inline constexpr char SExpCancelFileQuestion[] =
    "انصراف از تعيين نام فايل xml به معني انصراف از ذخيره فايل صادره ميباشد. آيا تاييد ميكنيد؟";
inline constexpr char SExpSaveError[] = "خطا حين ذخيره فايل xml\r\rمتن خطا: %1";

class TBaseXMLExpMngr {
 public:
  // Chooses the file to write (the XML save dialog by default); false when
  // the user cancelled. `fileName` on entry is the name offered.
  using TChooseFile = std::function<bool(QString& fileName)>;

  // The document starts as the exchange file's skeleton of empty lists.
  TBaseXMLExpMngr();
  virtual ~TBaseXMLExpMngr();
  TBaseXMLExpMngr(const TBaseXMLExpMngr&) = delete;
  TBaseXMLExpMngr& operator=(const TBaseXMLExpMngr&) = delete;

  TDOMDocument& Document() const { return *doc_; }
  // The user's note, written as the root's Note when not empty.
  QString Note;
  // The run's wait form, created and freed by the run; none: every
  // progress operation does nothing.
  TWaitForm* WaitForm = nullptr;

  // The file header of the application object on the root; a manager
  // adds its own Desc after calling it.
  virtual void WriteRootAttributes(int count);

  // The wait form's first message line shows `text`; the stop button and
  // progress label are enabled exactly when `canCancel`, and the cursor is
  // the arrow then, else the hourglass.
  void SetWaitMessage(const QString& text, bool canCancel, bool resetProgress);
  // A confirmed stop ends the run with a silent abort; else the progress
  // shows done out of total.
  void StepProgress(int total, int done);
  // A dataset for free statements (without "select") on the application's
  // request provider; parameters and the statement are the caller's.
  std::unique_ptr<TOrvaCDS> CreateRequestDataset() const;
  // Asks for the file and writes the document; false when the user gave up
  // choosing a file (nothing written). FileName holds the written file.
  bool SaveExportFile();
  QString FileName;

  // Replaces the file dialog (an empty chooser restores it).
  static void SetFileChooser(TChooseFile choose);

 protected:
  // Replaces the document by the text; a text that does not parse is a
  // program error.
  void ReloadDocument(const QString& text);

 private:
  std::unique_ptr<TDOMDocument> doc_;
};
