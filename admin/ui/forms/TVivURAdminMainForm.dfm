inherited AdminMainForm: TVivURAdminMainForm
  Caption = 'مديريت سيستم ولکا اروا VQ'
  inherited tb_DBList: TToolBar
    inherited btn_Backup: TToolButton
      OnClick = mi_BackupClick
    end
    inherited btn_IdentifyBackup: TToolButton
      OnClick = mi_IdentifyBackupClick
    end
    inherited btn_VerifyBackup: TToolButton
      OnClick = mi_VerifyBackupClick
    end
    inherited btn_Restore: TToolButton
      OnClick = mi_RestoreClick
    end
    inherited btn_EditSysInf: TToolButton
      OnClick = mi_EditSysInfClick
    end
    inherited btn_NewDatabase: TToolButton
      OnClick = mi_NewDatabaseClick
    end
    inherited btn_DetachDatabase: TToolButton
      OnClick = mi_DetachDatabaseClick
    end
    inherited btn_View: TToolButton
      Visible = True
      OnClick = mi_DBStatClick
    end
  end
  inherited dbg_DBList: TDBGrid
    Columns = <
      item
        Alignment = taLeftJustify
        FieldName = 'dbl_OrderNum'
        Title.Caption = 'رديف'
        Width = 34
      end
      item
        FieldName = 'dbl_CompanyName'
        Title.Caption = 'نام شرکت (نام سيستم اطلاعاتي)'
        Width = 238
      end
      item
        Alignment = taRightJustify
        FieldName = 'dbl_DBName'
        Title.Caption = 'نام پايگاه اطلاعاتي'
        Width = 197
      end
      item
        FieldName = 'dbl_StartDate'
        Title.Caption = 'شروع عمليات مالي'
        Width = 97
      end
      item
        FieldName = 'dbl_Version'
        Title.Caption = 'نسخه'
        Width = 34
      end>
  end
  inherited mnu_Main: TMainMenu
    inherited mi_Operation: TMenuItem
      inherited mi_Backup: TMenuItem
        OnClick = mi_BackupClick
      end
      inherited mi_IdentifyBackup: TMenuItem
        OnClick = mi_IdentifyBackupClick
      end
      inherited mi_VerifyBackup: TMenuItem
        OnClick = mi_VerifyBackupClick
      end
      inherited mi_Restore: TMenuItem
        OnClick = mi_RestoreClick
      end
      inherited mi_EditSysInf: TMenuItem
        OnClick = mi_EditSysInfClick
      end
      inherited mi_ChangeDBName: TMenuItem
        OnClick = mi_ChangeDBNameClick
      end
      inherited mi_CheckDB: TMenuItem
        OnClick = mi_CheckDBClick
      end
      inherited mi_NewDatabase: TMenuItem
        OnClick = mi_NewDatabaseClick
      end
      inherited mi_AttachDatabase: TMenuItem
        OnClick = mi_AttachDatabaseClick
      end
      inherited mi_DetachDatabase: TMenuItem
        OnClick = mi_DetachDatabaseClick
      end
      inherited mi_Refresh: TMenuItem
        Visible = False
      end
      object mi_CompanyLogo: TMenuItem
        Caption = 'اصلاح تصوير آرم شركت در سيستم اطلاعاتي'
        OnClick = mi_CompanyLogoClick
      end
      object mi_DBStat: TMenuItem
        Caption = 'ملاحظه مشخصات سيستم اطلاعاتي'
        ImageIndex = 7
        OnClick = mi_DBStatClick
      end
      object mi_ReindexDB: TMenuItem
        Caption = 'حذف پراكندگي از سيستم اطلاعاتي'
        OnClick = mi_ReindexDBClick
      end
      object mi_FullCopy: TMenuItem
        Caption = 'كپي سيستم اطلاعاتي - بطور كامل'
        Visible = False
      end
      object mi_NoTransCopy: TMenuItem
        Caption = 'كپي سيستم اطلاعاتي - بدون اسناد، برگهها و حقوق'
        Visible = False
      end
      object mi_ImportKDM: TMenuItem
        Caption = 'ايجاد سيستم اطلاعاتي با تبديل اطلاعات KDM'
      end
      object mi_DeleteArts: TMenuItem
        Caption = 'حذف اسناد يك سيستم اطلاعاتي'
        OnClick = mi_DeleteArtsClick
      end
      object mi_DeleteWage: TMenuItem
        Caption = 'حذف اطلاعات دستمزد یک سیستم اطلاعاتی'
        Visible = False
      end
      object mi_DeleteCFCDocs: TMenuItem
        Caption = 'حذف مدارک دریافت و پرداخت فاقد عملیات'
        Visible = False
      end
    end
    inherited mi_System: TMenuItem
      inherited mi_CreateZeroDB: TMenuItem
        OnClick = mi_CreateZeroDBClick
      end
      inherited mi_UpgradeDatabase: TMenuItem
        OnClick = mi_UpgradeDatabaseClick
      end
      inherited mi_RefreshDefs: TMenuItem
        OnClick = mi_RefreshDefsClick
      end
      object mi_DeleteZeroDB: TMenuItem
        Caption = 'حذف پايگاه حاوي تعاريف پايه سيستم'
        OnClick = mi_DeleteZeroDBClick
      end
    end
  end
  inherited pm_AddDatabase: TPopupMenu
    inherited pmi_AddDatabase: TMenuItem
      OnClick = mi_NewDatabaseClick
    end
    inherited pmi_AttachDatabase: TMenuItem
      OnClick = mi_AttachDatabaseClick
    end
    object pmi_FullCopy: TMenuItem
      Caption = 'كپي سيستم اطلاعاتي - بطور كامل'
      Visible = False
    end
    object pmi_NoTransCopy: TMenuItem
      Caption = 'كپي سيستم اطلاعاتي - بدون اسناد، برگهها و حقوق'
      Visible = False
    end
    object pmi_ImportKDM: TMenuItem
      Caption = 'ايجاد سيستم اطلاعاتي با تبديل اطلاعات KDM'
    end
  end
end
