object SysInfDlg: TSysInfDlg
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'مشخصات يک سيستم اطلاعاتي'
  ClientHeight = 410
  ClientWidth = 540
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poMainFormCenter
  ActiveControl = edt_CompanyName
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  object pc_SysInf: TPageControl
    Left = 8
    Top = 8
    Width = 524
    Height = 350
    ActivePage = ts_General
    TabOrder = 0
    object ts_General: TTabSheet
      Caption = 'عمومي'
      object lbl_CompanyName: TLabel
        Left = 200
        Top = 20
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'نام شرکت (نام سيستم اطلاعاتي)'
      end
      object edt_CompanyName: TEdit
        Left = 16
        Top = 16
        Width = 180
        Height = 24
        MaxLength = 250
        TabOrder = 0
      end
      object lbl_CompanyOtherName: TLabel
        Left = 200
        Top = 52
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'نام ديگر (لاتين) شركت'
      end
      object edt_CompanyOtherName: TEdit
        Left = 16
        Top = 48
        Width = 180
        Height = 24
        BiDiMode = bdLeftToRight
        ParentBiDiMode = False
        MaxLength = 250
        TabOrder = 1
      end
      object lbl_Group: TLabel
        Left = 200
        Top = 84
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'گروه'
      end
      object edt_Group: TEdit
        Left = 16
        Top = 80
        Width = 180
        Height = 24
        MaxLength = 50
        TabOrder = 2
      end
      object lbl_StartDate: TLabel
        Left = 200
        Top = 116
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'تاريخ شروع عمليات مالي'
      end
      object edt_StartDate: TZfdDateEdit
        Left = 76
        Top = 112
        Width = 120
        Height = 24
        TabOrder = 3
      end
      object cb_StartDateIsLatin: TCheckBox
        Left = 16
        Top = 144
        Width = 484
        Height = 20
        Caption = 'تاريخ شروع عمليات مالي، "ميلادي" است'
        OnClick = cb_StartDateIsLatinClick
        TabOrder = 4
      end
      object lbl_MainCurr: TLabel
        Left = 200
        Top = 180
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'واحد پول اصلي عمليات مالي'
      end
      object cb_MainCurr: TComboBox
        Left = 16
        Top = 176
        Width = 170
        Height = 24
        Style = csDropDownList
        TabOrder = 5
      end
      object lbl_WeekEndHolidays: TLabel
        Left = 200
        Top = 212
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'تعطیل آخر هفته'
      end
      object cb_WeekEndHolidays: TComboBox
        Left = 16
        Top = 208
        Width = 170
        Height = 24
        Style = csDropDownList
        Items.Strings = (
          'جمعه'
          'پنجشنبه و جمعه'
          'یکشنبه'
          'شنبه و یکشنبه'
          'جمعه و شنبه')
        TabOrder = 6
      end
    end
    object ts_Accs: TTabSheet
      Caption = 'حسابها'
      object lbl_AccMainLevel: TLabel
        Left = 200
        Top = 20
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'شماره سطح حسابهاي کل'
      end
      object edt_AccMainLevel: TZfdNumEdit
        Left = 150
        Top = 16
        Width = 40
        Height = 24
        TabOrder = 0
      end
      object lbl_AccRootDigitCount: TLabel
        Left = 200
        Top = 52
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'تعداد ارقام شماره حسابهاي شاخه اصلي'
      end
      object edt_AccRootDigitCount: TZfdNumEdit
        Left = 150
        Top = 48
        Width = 40
        Height = 24
        TabOrder = 1
      end
      object lbl_AccDefaultLevelCount: TLabel
        Left = 200
        Top = 84
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'پيش فرض تعداد سطوح درخت حسابها'
      end
      object edt_AccDefaultLevelCount: TZfdNumEdit
        Left = 150
        Top = 80
        Width = 40
        Height = 24
        TabOrder = 2
      end
      object lbl_AccDefaultNumDigitCount: TLabel
        Left = 200
        Top = 116
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'پيش فرض تعداد ارقام شماره حساب'
      end
      object lbl_AccDefaultMainNumDigitCount: TLabel
        Left = 200
        Top = 148
        Width = 260
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'در سطوح کل'
      end
      object edt_AccDefaultMainNumDigitCount: TZfdNumEdit
        Left = 150
        Top = 144
        Width = 40
        Height = 24
        TabOrder = 3
      end
      object lbl_AccDefaultDetNumDigitCount: TLabel
        Left = 200
        Top = 180
        Width = 260
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'در سطوح معين'
      end
      object edt_AccDefaultDetNumDigitCount: TZfdNumEdit
        Left = 150
        Top = 176
        Width = 40
        Height = 24
        TabOrder = 4
      end
    end
    object ts_Dets: TTabSheet
      Caption = 'تفصيليها'
      object lbl_DetRootDigitCount: TLabel
        Left = 200
        Top = 20
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'تعداد ارقام شماره تفصيليهاي شاخه اصلي'
      end
      object edt_DetRootDigitCount: TZfdNumEdit
        Left = 150
        Top = 16
        Width = 40
        Height = 24
        TabOrder = 0
      end
      object lbl_DetDefaultLevelCount: TLabel
        Left = 200
        Top = 52
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'پيش فرض تعداد سطوح درخت تفصيليها'
      end
      object edt_DetDefaultLevelCount: TZfdNumEdit
        Left = 150
        Top = 48
        Width = 40
        Height = 24
        TabOrder = 1
      end
      object lbl_DetDigitCountHead: TLabel
        Left = 200
        Top = 84
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'پيش فرض تعداد ارقام شماره تفصيلي'
      end
      object lbl_DetDefaultDigitCount: TLabel
        Left = 200
        Top = 116
        Width = 260
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'در هر سطح'
      end
      object edt_DetDefaultDigitCount: TZfdNumEdit
        Left = 150
        Top = 112
        Width = 40
        Height = 24
        TabOrder = 2
      end
    end
    object ts_Arts: TTabSheet
      Caption = 'اسناد'
      object cb_ResetArtNumEachYear: TCheckBox
        Left = 16
        Top = 16
        Width = 484
        Height = 20
        Caption = 'شماره اسناد در هر سال مالي از يك آغاز شود'
        TabOrder = 0
      end
      object cb_FinalizeArtOrder: TCheckBox
        Left = 16
        Top = 44
        Width = 484
        Height = 20
        Caption = 'سطرهاي سند در زمان ذخيره سازي برحسب بدهكار - بستانكار مرتب شوند'
        TabOrder = 1
      end
      object rg_NewArtsOperational: TRadioGroup
        Left = 16
        Top = 72
        Width = 484
        Height = 70
        Caption = 'پيش فرض وضعيت اسناد جديد'
        Items.Strings = (
          'اسناد جديد از ابتدا در وضعيت "پيش نويس" باشند'
          'اسناد جديد از ابتدا در وضعيت "عملياتي" باشند')
        TabOrder = 2
      end
      object cb_AllowEmptyDraftArts: TCheckBox
        Left = 16
        Top = 152
        Width = 484
        Height = 20
        Caption = 'ذخيره سازي سند پيش نويس خالي (بدون سطر) ميسر باشد'
        TabOrder = 3
      end
      object cb_UnitsInTotal: TCheckBox
        Left = 16
        Top = 180
        Width = 484
        Height = 20
        Caption = 'درزمان تبديل اسناد به سرجمع، واحدهاي مقدار-تعداد مختلف، از هم تفكيك شوند'
        TabOrder = 4
      end
      object cb_CurrsInTotal: TCheckBox
        Left = 16
        Top = 208
        Width = 484
        Height = 20
        Caption = 'درزمان تبديل اسناد به سرجمع، واحدهاي پول (ارز) مختلف، از هم تفكيك شوند'
        TabOrder = 5
      end
      object cb_KeepAuxTransOrder: TCheckBox
        Left = 16
        Top = 236
        Width = 484
        Height = 20
        Caption = 'در فراخوانی یا تاييد اسناد ساير نرمافزارها، ترتيب اوليه سطرها در سند حسابداري حاصله حفظ شود'
        TabOrder = 6
      end
    end
    object ts_Mats: TTabSheet
      Caption = 'كالاها'
      object lbl_MatRootDigitCount: TLabel
        Left = 200
        Top = 20
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'تعداد ارقام شماره كالاهاي شاخه اصلي'
      end
      object edt_MatRootDigitCount: TZfdNumEdit
        Left = 150
        Top = 16
        Width = 40
        Height = 24
        TabOrder = 0
      end
      object lbl_MatDefaultLevelCount: TLabel
        Left = 200
        Top = 52
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'پيش فرض تعداد سطوح درخت كالاها'
      end
      object edt_MatDefaultLevelCount: TZfdNumEdit
        Left = 150
        Top = 48
        Width = 40
        Height = 24
        TabOrder = 1
      end
      object lbl_MatDigitCountHead: TLabel
        Left = 200
        Top = 84
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'پيش فرض تعداد ارقام شماره كالا'
      end
      object lbl_MatDefaultDigitCount: TLabel
        Left = 200
        Top = 116
        Width = 260
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'در هر سطح'
      end
      object edt_MatDefaultDigitCount: TZfdNumEdit
        Left = 150
        Top = 112
        Width = 40
        Height = 24
        TabOrder = 2
      end
    end
    object ts_ICs: TTabSheet
      Caption = 'مراكز'
      object lbl_ICRootDigitCount: TLabel
        Left = 200
        Top = 20
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'تعداد ارقام شماره مراكز شاخه اصلي'
      end
      object edt_ICRootDigitCount: TZfdNumEdit
        Left = 150
        Top = 16
        Width = 40
        Height = 24
        TabOrder = 0
      end
      object lbl_ICDefaultLevelCount: TLabel
        Left = 200
        Top = 52
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'پيش فرض تعداد سطوح درخت مراكز'
      end
      object edt_ICDefaultLevelCount: TZfdNumEdit
        Left = 150
        Top = 48
        Width = 40
        Height = 24
        TabOrder = 1
      end
      object lbl_ICDigitCountHead: TLabel
        Left = 200
        Top = 84
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'پيش فرض تعداد ارقام شماره مركز'
      end
      object lbl_ICDefaultDigitCount: TLabel
        Left = 200
        Top = 116
        Width = 260
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'در هر سطح'
      end
      object edt_ICDefaultDigitCount: TZfdNumEdit
        Left = 150
        Top = 112
        Width = 40
        Height = 24
        TabOrder = 2
      end
    end
    object ts_GeoLocs: TTabSheet
      Caption = 'محلهاي جغرافيايي'
      object lbl_GLRootDigitCount: TLabel
        Left = 200
        Top = 20
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'تعداد ارقام شماره محلهاي شاخه اصلي'
      end
      object edt_GLRootDigitCount: TZfdNumEdit
        Left = 150
        Top = 16
        Width = 40
        Height = 24
        TabOrder = 0
      end
      object lbl_GLDefaultLevelCount: TLabel
        Left = 200
        Top = 52
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'پيش فرض تعداد سطوح درخت محلها'
      end
      object edt_GLDefaultLevelCount: TZfdNumEdit
        Left = 150
        Top = 48
        Width = 40
        Height = 24
        TabOrder = 1
      end
      object lbl_GLDigitCountHead: TLabel
        Left = 200
        Top = 84
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'پيش فرض تعداد ارقام شماره محل'
      end
      object lbl_GLDefaultDigitCount: TLabel
        Left = 200
        Top = 116
        Width = 260
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'در هر سطح'
      end
      object edt_GLDefaultDigitCount: TZfdNumEdit
        Left = 150
        Top = 112
        Width = 40
        Height = 24
        TabOrder = 2
      end
    end
    object ts_Sales: TTabSheet
      Caption = 'فروش'
      object cb_AllowCustICMismatch: TCheckBox
        Left = 16
        Top = 16
        Width = 484
        Height = 20
        Caption = 'تفاوت مشتري و مركز در رخدادهاي فروش مجاز باشد'
        TabOrder = 0
      end
      object cb_CheckCustCreInPreArts: TCheckBox
        Left = 16
        Top = 44
        Width = 484
        Height = 20
        Caption = 'درخواستهاي فروش كالا و خدمات در اعتبار مشتريان تاثير داده شوند'
        TabOrder = 1
      end
      object lbl_LastManInvoiceSeries: TLabel
        Left = 200
        Top = 80
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'سري آخرين فاكتور صادره شده دستي'
      end
      object edt_LastManInvoiceSeries: TZfdNumEdit
        Left = 90
        Top = 76
        Width = 100
        Height = 24
        MaxLength = 9
        TabOrder = 2
      end
      object lbl_LastManInvoiceNum: TLabel
        Left = 200
        Top = 112
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'شماره آخرين فاكتور صادره شده دستي'
      end
      object edt_LastManInvoiceNum: TZfdNumEdit
        Left = 90
        Top = 108
        Width = 100
        Height = 24
        MaxLength = 9
        TabOrder = 3
      end
      object lbl_CheckCustCre: TLabel
        Left = 200
        Top = 144
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'اعتبار مشتريان در اين زمانها كنترل شوند'
      end
      object clb_CheckCustCre: TZfdCheckListBox
        Left = 16
        Top = 164
        Width = 484
        Height = 118
        Items.Strings = (
          'ذخيره فاكتور فروش اعتباري'
          'ذخيره فاكتور فروش نقدي'
          'ذخيره صورت حساب برگشت از فروش'
          'حذف صورت حساب برگشت از فروش'
          'ذخيره برگه درخواست كالا'
          'ذخيره برگه درخواست خدمات')
        TabOrder = 4
      end
    end
    object ts_Wage: TTabSheet
      Caption = 'دستمزد'
      object cb_WDateIsLatin: TCheckBox
        Left = 16
        Top = 16
        Width = 484
        Height = 20
        Caption = 'دستمزد بر اساس ماههای ميلادی پرداخت ميشود'
        OnClick = cb_WDateIsLatinClick
        TabOrder = 0
      end
      object lbl_WBaseYear: TLabel
        Left = 200
        Top = 52
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'سال شروع سیستم "دستمزد"'
      end
      object edt_WBaseYear: TZfdNumEdit
        Left = 110
        Top = 48
        Width = 80
        Height = 24
        MaxLength = 6
        TabOrder = 1
      end
      object lbl_WBaseMonth: TLabel
        Left = 200
        Top = 84
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'دوره پرداخت دستمزد'
      end
      object cb_WBaseMonth: TComboBox
        Left = 16
        Top = 80
        Width = 170
        Height = 24
        Style = csDropDownList
        TabOrder = 2
      end
      object lbl_OrgUnits: TLabel
        Left = 200
        Top = 124
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'واحدهای سازمانی'
      end
      object lbl_OURootDigitCount: TLabel
        Left = 200
        Top = 152
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'تعداد ارقام شماره واحدهاي شاخه اصلي'
      end
      object edt_OURootDigitCount: TZfdNumEdit
        Left = 150
        Top = 148
        Width = 40
        Height = 24
        TabOrder = 3
      end
      object lbl_OUDefaultLevelCount: TLabel
        Left = 200
        Top = 184
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'پيش فرض تعداد سطوح درخت واحدها'
      end
      object edt_OUDefaultLevelCount: TZfdNumEdit
        Left = 150
        Top = 180
        Width = 40
        Height = 24
        TabOrder = 4
      end
      object lbl_OUDigitCountHead: TLabel
        Left = 200
        Top = 216
        Width = 300
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'پيش فرض تعداد ارقام شماره واحد'
      end
      object lbl_OUDefaultDigitCount: TLabel
        Left = 200
        Top = 248
        Width = 260
        Height = 16
        Alignment = taRightJustify
        AutoSize = False
        Caption = 'در هر سطح'
      end
      object edt_OUDefaultDigitCount: TZfdNumEdit
        Left = 150
        Top = 244
        Width = 40
        Height = 24
        TabOrder = 5
      end
    end
  end
  object btn_OK: TButton
    Left = 440
    Top = 370
    Width = 92
    Height = 28
    Caption = 'تصويب'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
  object btn_Cancel: TButton
    Left = 340
    Top = 370
    Width = 92
    Height = 28
    Caption = 'لغو'
    Cancel = True
    ModalResult = 2
    TabOrder = 2
  end
end
