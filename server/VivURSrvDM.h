// The accounting server module: the general server module with the
// accounting requests 101 to 313 (rights checked here, the work done by
// TVivURSrvWorker), the accounting settings a login receives, the
// payroll-aware providers of stored definitions (WZfdDP, WMstZfdDP, WZpdDP,
// WMDDP), the hiding of the vouchers a user may not see and the steps
// before a voucher is deleted. vivur-server hosts it; the in-process server
// is one too.
#pragma once

#include "server/ArtWriter.h"
#include "server/OrvaVQSrvDM.h"

#include <functional>

inline constexpr char SVivURLocalDBName[] = "_VivURPelo";
inline constexpr char SVivURDesignDBName[] = "_VivURZeroPelo";
inline constexpr char SVivURServerParamsKey[] = "\\Software\\Orva\\VivUR\\Srv";
inline constexpr char SSoftwareNotImplemented[] = "Software not implemented.";
inline constexpr char SUnknownInstanceClass[] = "Unknown Instance Class.";
inline constexpr char SUnknownDatabase[] = "Unknown Database!";
inline constexpr char SDeniedArtDesc[] = "سند قابل نمايش نيست";
inline constexpr char SArtNotFoundByOther[] = "سند يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
// Lines added by the server (requests 106 and 107) go only into a draft.
inline constexpr char SServerAddNeedsDraft[] = "سند بايد در وضعيت \"پيش نويس\" باشد.";
inline constexpr char SNoAutoArts[] = "Sys Error: automatic vouchers are not served by this server";

inline constexpr int VivURFacilityCount = 1249;

// Data kinds of the user's auxiliary list the module reads.
enum : int { auxDeniedArts = 101, auxDepartments = 105 };

class TVivURSrvDM : public TOrvaVQSrvDM {
 public:
  TVivURSrvDM(DbServer& server, const QString& defaultDatabase, TUserSessions& sessions);
  ~TVivURSrvDM() override;

  // vivur-server serves every information system it lists; the in-process
  // module only its own database.
  bool ListsEveryDatabase = false;

  static QString GetLocalDBName() { return QString::fromLatin1(SVivURLocalDBName); }
  static QString GetDesignDBName() { return QString::fromLatin1(SVivURDesignDBName); }
  static int GetSWAppKind(int) { return 3; }
  // The application kind this module offers for a software kind (request 3).
  virtual int AppKindOf(int kind) const { return GetSWAppKind(kind); }
  // 0 accounting ... 4 payroll; other kinds the general name.
  static QString GetSWName(int kind);
  // Clears the software-kind records and registers kinds 0 to 4.
  static void RegisterSoftwareKinds(TUserSessions& sessions);

  void CheckInstanceClassRight(const QString& className) override;
  void CheckInstanceText(const QString& className, const QString& dfm) override;
  bool IsSingleInstanceClass(const QString& className) override;

  // The automatic vouchers of request 129, once their builder is plugged in.
  std::function<void(TDOMDocument& req, int userNum, TDOMDocument& rep)> AutoArts;

  // The caller's date rights over a stored voucher's date, and the save
  // rules over its state and date; the vouchers module plugs them in
  // (server/ModuleSeam.h). Without them the requests that ask are refused.
  TArtDateRights ArtDateRights;
  TArtStoredRules ArtStoredRules;

  // Whether the caller may work in a department.
  bool IsDeptAllowed(int dept);

  // What the handlers of this module and of the modules plugged into it
  // ask of the caller; each refuses with the access-level error.
  void need(int facility);
  void needIndependentUser();
  // Whether another session holds an edit lock, and who (user and computer).
  bool otherHoldsLock(int kind, int key, QString& holder);
  // The caller as the voucher checks see him.
  TArtWriter callerWriter();

 protected:
  // Overridable handlers, in slot order.
  virtual void Handle106(TDOMDocument& req, TDOMDocument& rep);
  virtual void Handle107(TDOMDocument& req);
  virtual void Handle130To132(int reqNo, TDOMDocument& req);
  virtual void Handle116(TDOMDocument& req, TDOMDocument& rep);
  virtual void Handle129(TDOMDocument& req, TDOMDocument& rep);
  virtual void Handle159(TDOMDocument& req, TDOMDocument& rep);

 private:
  void registerRequests();
  void addProviders();
  void hookTheDSP();
  void needAny(std::initializer_list<int> facilities);
  // The facilities of a document's owning module (OWS) for a request kind.
  void needOwner(int owner, int column);
  void checkStateChange(int key);
  void checkArtDate(TDateTime date);
  // Refuses while another session holds the voucher's edit lock, naming
  // that session's user and computer.
  void refuseWhileEditedElsewhere(int artKey);
  // The voucher requests 106 and 107 add lines to: one the caller may edit,
  // a draft, not being edited by another session.
  void checkLineTarget(int owner, int artKey);
  // The voucher request 106 copies from: one the caller may read.
  void checkCopySource(int artKey);
  // Whether the caller's read scope holds the voucher.
  bool callerReadsArt(int artKey);
};
