object AdminMainForm: TAdminMainForm
  Left = 0
  Top = 0
  Caption = 'مديريت سيستم هاي اطلاعاتي اروا vq'
  ClientHeight = 420
  ClientWidth = 680
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Menu = mnu_Main
  Position = poScreenCenter
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnShow = FormShow
  object tb_DBList: TToolBar
    Left = 0
    Top = 0
    Width = 680
    Height = 26
    Align = alTop
    Images = imgl_ToolBar
    ParentShowHint = False
    ShowHint = True
    TabOrder = 0
    object btn_Backup: TToolButton
      Hint = 'تهيه پشتيبان'
      ImageIndex = 0
    end
    object btn_IdentifyBackup: TToolButton
      Hint = 'شناسايي يک پشتيبان'
      ImageIndex = 1
    end
    object btn_VerifyBackup: TToolButton
      Hint = 'آزمايش صحت يک پشتيبان'
      ImageIndex = 2
    end
    object btn_Restore: TToolButton
      Hint = 'بازيابي پشتيبان'
      ImageIndex = 3
    end
    object btn_EditSysInf: TToolButton
      Hint = 'اصلاح مشخصات سيستم اطلاعاتي'
      ImageIndex = 4
    end
    object btn_NewDatabase: TToolButton
      Hint = 'ايجاد سيستم اطلاعاتي جديد'
      ImageIndex = 5
      Style = tbsDropDown
      DropdownMenu = pm_AddDatabase
    end
    object btn_DetachDatabase: TToolButton
      Hint = 'حذف سيستم اطلاعاتي'
      ImageIndex = 6
    end
    object btn_View: TToolButton
      Hint = 'ملاحظه مشخصات سيستم اطلاعاتي'
      ImageIndex = 7
      Visible = False
    end
    object btn_Refresh: TToolButton
      Hint = 'بازخواني فهرست سيستمهاي اطلاعاتي'
      ImageIndex = 8
      OnClick = mi_RefreshClick
    end
    object btn_Exit: TToolButton
      Hint = 'خروج'
      ImageIndex = 9
      OnClick = mi_ExitClick
    end
  end
  object dbg_DBList: TDBGrid
    Left = 0
    Top = 26
    Width = 680
    Height = 375
    Align = alClient
    DataSource = DBListDSrc
    Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect, dgAlwaysShowSelection]
    ReadOnly = True
    TabOrder = 1
    OnDblClick = dbg_DBListDblClick
    OnKeyDown = dbg_DBListKeyDown
    Columns = <
      item
        FieldName = 'dbl_CompanyName'
        Title.Caption = 'نام شرکت (سيستم اطلاعاتي)'
        Width = 300
      end
      item
        FieldName = 'dbl_DBName'
        Title.Caption = 'نام پايگاه اطلاعاتي'
        Width = 220
      end
      item
        FieldName = 'dbl_Version'
        Title.Caption = 'نسخه'
        Width = 60
      end>
  end
  object sb_Main: TStatusBar
    Left = 0
    Top = 401
    Width = 680
    Height = 19
    Panels = <
      item
        Width = 100
      end
      item
        Width = 100
      end>
  end
  object mnu_Main: TMainMenu
    Images = imgl_ToolBar
    object mi_Operation: TMenuItem
      Caption = 'عمليات'
      object mi_Backup: TMenuItem
        Caption = 'تهيه پشتيبان'
      end
      object mi_IdentifyBackup: TMenuItem
        Caption = 'شناسايي يک پشتيبان'
      end
      object mi_VerifyBackup: TMenuItem
        Caption = 'آزمايش صحت پشتيبان'
      end
      object mi_Restore: TMenuItem
        Caption = 'بازيابي پشتيبان'
      end
      object mi_EditSysInf: TMenuItem
        Caption = 'اصلاح مشخصات سيستم اطلاعاتي'
      end
      object mi_ChangeDBName: TMenuItem
        Caption = 'تغيير نام پايگاه اطلاعاتي'
      end
      object mi_CheckDB: TMenuItem
        Caption = 'آزمايش صحت پايگاه اطلاعاتي'
      end
      object mi_Sep1: TMenuItem
        Caption = '-'
      end
      object mi_NewDatabase: TMenuItem
        Caption = 'ايجاد سيستم اطلاعاتي جديد'
      end
      object mi_AttachDatabase: TMenuItem
        Caption = 'ايجاد سيستم اطلاعاتي با معرفي مستقيم فايلها'
      end
      object mi_Sep3: TMenuItem
        Caption = '-'
      end
      object mi_DetachDatabase: TMenuItem
        Caption = 'حذف سيستم اطلاعاتي'
      end
      object mi_Refresh: TMenuItem
        Caption = 'بازخواني فهرست سيستمهاي اطلاعاتي'
        OnClick = mi_RefreshClick
      end
    end
    object mi_System: TMenuItem
      Caption = 'سيستم'
      object mi_ServerUserList: TMenuItem
        Caption = 'فهرست كاربران سرور'
        OnClick = mi_ServerUserListClick
      end
      object mi_CreateZeroDB: TMenuItem
        Caption = 'نصب پايگاه حاوي تعاريف پايه سيستم'
      end
      object mi_UpgradeDatabase: TMenuItem
        Caption = 'تبديل يک سيستم اطلاعاتي به نسخه جاري نرم افزار'
      end
      object mi_RefreshDefs: TMenuItem
        Caption = 'بازخواني تعاريف يک سيستم اطلاعاتي از پايگاه پايه سيستم'
      end
      object mi_Sep4: TMenuItem
        Caption = '-'
      end
      object mi_InstallServer: TMenuItem
        Caption = 'نصب برنامه سرور يا تبديل آن به نسخه جديد'
        OnClick = mi_InstallServerClick
      end
      object mi_ResetServer: TMenuItem
        Caption = 'قطع و وصل موقت فعاليت سرور (Restart)'
        OnClick = mi_ResetServerClick
      end
      object mi_DisableServer: TMenuItem
        Caption = 'قطع موقت فعاليت سرور'
        OnClick = mi_DisableServerClick
      end
      object mi_EnableServer: TMenuItem
        Caption = 'فعال نمودن مجدد سرور'
        OnClick = mi_EnableServerClick
      end
      object mi_DeleteServer: TMenuItem
        Caption = 'حذف سرور از اين رايانه'
        OnClick = mi_DeleteServerClick
      end
      object mi_ServerOptions: TMenuItem
        Caption = 'تنظيمات سرور'
        OnClick = mi_ServerOptionsClick
      end
      object mi_SOAPServer: TMenuItem
        Caption = 'تنظيمات سرور SOAP'
      end
      object mi_Sep2: TMenuItem
        Caption = '-'
      end
      object mi_Exit: TMenuItem
        Caption = 'خروج'
        OnClick = mi_ExitClick
      end
    end
  end
  object pm_AddDatabase: TPopupMenu
    object pmi_AddDatabase: TMenuItem
      Caption = 'ايجاد سيستم اطلاعاتي جديد'
    end
    object pmi_AttachDatabase: TMenuItem
      Caption = 'ايجاد سيستم اطلاعاتي با معرفي مستقيم فايلها'
    end
  end
  object imgl_ToolBar: TImageList
  end
  object DBListDSrc: TDataSource
  end
end
