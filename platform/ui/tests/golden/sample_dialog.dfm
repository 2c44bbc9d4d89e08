object SampleDlg: TForm
  Left = 100
  Top = 80
  Width = 520
  Height = 420
  BorderStyle = bsDialog
  Caption = #1578#1593#1585#1610#1601' '#1581#1587#1575#1576
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = 'DejaVu Sans'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object pnl_Top: TPanel
    Left = 0
    Top = 0
    Width = 514
    Height = 48
    Align = alTop
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 0
    object lbl_Title: TLabel
      Left = 300
      Top = 12
      Width = 200
      Height = 20
      AutoSize = False
      Caption = #1605#1588#1582#1589#1575#1578' '#1581#1587#1575#1576' '#1580#1583#1610#1583
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -13
      Font.Name = 'DejaVu Sans'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object img_Icon: TImage
      Left = 8
      Top = 8
      Width = 32
      Height = 32
      Picture.Data = {
        07544269746D617066000000424D660000000000000036000000280000000400
        000004000000010018000000000030000000C40E0000C40E0000000000000000
        0000808000808000808000808000808000808000808000808000808000808000
        808000808000808000808000808000808000}
      Stretch = True
    end
  end
  object pnl_Bottom: TPanel
    Left = 0
    Top = 335
    Width = 514
    Height = 41
    Align = alBottom
    TabOrder = 1
    object btn_OK: TBitBtn
      Left = 332
      Top = 8
      Width = 85
      Height = 25
      Caption = #1578#1589#1608#1610#1576
      Default = True
      TabOrder = 0
      Kind = bkOK
    end
    object btn_Cancel: TButton
      Left = 424
      Top = 8
      Width = 85
      Height = 25
      Anchors = [akRight, akBottom]
      Cancel = True
      Caption = #1604#1594#1608
      ModalResult = 2
      TabOrder = 1
    end
    object btn_Help: TSpeedButton
      Left = 8
      Top = 8
      Width = 25
      Height = 25
      AllowAllUp = True
      Caption = '?'
      GroupIndex = 1
    end
    object prg_Work: TProgressBar
      Left = 40
      Top = 12
      Width = 200
      Height = 16
      Position = 40
      TabOrder = 2
    end
  end
  object sb_Status: TStatusBar
    Left = 0
    Top = 376
    Width = 514
    Height = 19
    Panels = <
      item
        Text = #1570#1605#1575#1583#1607
        Width = 120
      end
      item
        Text = '1405/01/01'
        Width = 50
      end>
  end
  object pgc_Main: TPageControl
    Left = 0
    Top = 48
    Width = 514
    Height = 287
    ActivePage = ts_General
    Align = alClient
    TabOrder = 3
    object ts_General: TTabSheet
      Caption = #1593#1605#1608#1605#1610
      object lbl_Code: TLabel
        Left = 420
        Top = 12
        Width = 80
        Height = 17
        AutoSize = False
        Caption = #1603#1583' '#1581#1587#1575#1576':'
        FocusControl = edt_Code
      end
      object edt_Code: TEdit
        Left = 290
        Top = 10
        Width = 121
        Height = 24
        AutoSize = False
        MaxLength = 10
        TabOrder = 0
        Text = '1101'
      end
      object lbl_Name: TLabel
        Left = 420
        Top = 44
        Width = 80
        Height = 17
        AutoSize = False
        Caption = #1606#1575#1605' '#1581#1587#1575#1576':'
      end
      object edt_Name: TEdit
        Left = 290
        Top = 42
        Width = 121
        Height = 24
        Anchors = [akLeft, akTop, akRight]
        AutoSize = False
        TabOrder = 1
        Text = #1589#1606#1583#1608#1602' '#1585#1610#1575#1604#1610
      end
      object cb_Kind: TComboBox
        Left = 290
        Top = 74
        Width = 121
        Height = 24
        ItemIndex = 0
        Items.Strings = (
          #1583#1575#1585#1575#1574#1610
          #1576#1583#1607#1610
          #1587#1585#1605#1575#1610#1607)
        Style = csDropDownList
        TabOrder = 2
      end
      object chk_Active: TCheckBox
        Left = 290
        Top = 106
        Width = 121
        Height = 20
        Caption = #1601#1593#1575#1604
        Checked = True
        TabOrder = 3
      end
      object grp_Nature: TGroupBox
        Left = 8
        Top = 130
        Width = 492
        Height = 130
        Caption = ' '#1605#1575#1607#1610#1578' '
        TabOrder = 4
        object rg_Nature: TRadioGroup
          Left = 250
          Top = 20
          Width = 230
          Height = 100
          Caption = #1605#1575#1606#1583#1607
          ItemIndex = 2
          Items.Strings = (
            #1576#1583#1607#1603#1575#1585
            #1576#1587#1578#1575#1606#1603#1575#1585
            #1607#1585' '#1583#1608)
          TabOrder = 0
        end
        object rb_Daily: TRadioButton
          Left = 120
          Top = 24
          Width = 113
          Height = 17
          Caption = #1585#1608#1586#1575#1606#1607
          Checked = True
          TabOrder = 1
          TabStop = True
        end
        object rb_Monthly: TRadioButton
          Left = 120
          Top = 48
          Width = 113
          Height = 17
          Caption = #1605#1575#1607#1575#1606#1607
          TabOrder = 2
        end
        object bvl_Line: TBevel
          Left = 8
          Top = 80
          Width = 230
          Height = 2
          Shape = bsTopLine
        end
      end
      object mem_Notes: TMemo
        Left = 8
        Top = 10
        Width = 270
        Height = 110
        Lines.Strings = (
          #1610#1575#1583#1583#1575#1588#1578' '#1581#1587#1575#1576
          'Line 2')
        ScrollBars = ssVertical
        TabOrder = 5
      end
    end
    object ts_More: TTabSheet
      Caption = #1587#1575#1610#1585
      object pnl_Tree: TPanel
        Left = 326
        Top = 0
        Width = 180
        Height = 252
        Align = alRight
        BevelOuter = bvLowered
        TabOrder = 0
        object trv_Accounts: TTreeView
          Left = 1
          Top = 1
          Width = 178
          Height = 250
          Align = alClient
          Images = imgl_Tree
          Indent = 20
          ReadOnly = True
          TabOrder = 0
        end
      end
      object spl_Tree: TSplitter
        Left = 323
        Top = 0
        Width = 3
        Height = 252
        Align = alRight
      end
      object scb_Detail: TScrollBox
        Left = 0
        Top = 0
        Width = 323
        Height = 252
        Align = alClient
        TabOrder = 1
        object lst_Groups: TListBox
          Left = 8
          Top = 8
          Width = 150
          Height = 90
          Items.Strings = (
            #1711#1585#1608#1607' '#1610#1603
            #1711#1585#1608#1607' '#1583#1608)
          TabOrder = 0
        end
        object clb_Options: TCheckListBox
          Left = 166
          Top = 8
          Width = 150
          Height = 90
          Items.Strings = (
            #1575#1585#1586#1610
            #1578#1593#1583#1575#1583#1610)
          TabOrder = 1
        end
        object sg_Values: TStringGrid
          Left = 8
          Top = 106
          Width = 308
          Height = 100
          ColCount = 3
          DefaultColWidth = 90
          RowCount = 3
          TabOrder = 2
        end
        object pb_Chart: TPaintBox
          Left = 8
          Top = 214
          Width = 308
          Height = 50
          Color = clCream
          ParentColor = False
        end
      end
    end
  end
  object tmr_Refresh: TTimer
    Enabled = False
    Interval = 5000
  end
  object imgl_Tree: TImageList
    Bitmap = {
      89504E470D0A1A0A0000000D49484452000000100000001008060000001FF3FF
      61000000097048597300000EC400000EC401952B0E1B0000001D49444154388D
      63FCCFC0F09F8102C04489E65103460D18356030190000586D021E9997DDB800
      00000049454E44AE426082}
  end
end
