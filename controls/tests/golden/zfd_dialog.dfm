object ZfdDialog: TForm
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object btn_OK: TZfdBitBtn
    Left = 0
    Top = 0
    Width = 75
    Height = 25
    Caption = #1578#1575#1610#1610#1583
    Enabled = False
    TabOrder = 0
    Layout = blGlyphRight
    DataSetDef = dsd_Main
    ZfdKeyActive = False
  end
  object btn_Cancel: TZfdBitBtn
    Left = 0
    Top = 0
    Width = 75
    Height = 25
    Enabled = False
    TabOrder = 1
    ZfdEndsModal = False
    ZfdCancel = True
  end
  object clb_Days: TZfdCheckListBox
    Left = 0
    Top = 0
    Width = 121
    Height = 97
    TabOrder = 2
    ReadOnly = True
    DataSetDef = dsd_Main
    FieldName = 'Days'
    FieldDesc = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
  end
  object red_Body: TZfdDBRichEdit
    Left = 0
    Top = 0
    Width = 185
    Height = 89
    TabOrder = 3
    FieldName = 'Body'
    FieldDesc = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
  end
  object img_Photo: TZfdDBImage
    Left = 0
    Top = 0
    Width = 105
    Height = 105
    TabOrder = 4
    BoundLabel.Width = 27
    BoundLabel.Height = 13
    BoundLabel.Caption = #1593#1603#1587
    BoundLabel.Exists = True
    FieldName = 'Photo'
    FieldDesc = #1578#1593#1610#1610#1606' '#1606#1588#1583#1607
    AutoSize = True
    Proportional = False
  end
  object red_Note: TRichEdit
    Left = 0
    Top = 0
    Width = 185
    Height = 89
    Lines.Strings = (
      '{\rtf1\ansi\ansicpg1256\deff0\uc1'
      '{\fonttbl{\f0\fnil\fcharset178 Tahoma;}}'
      '{\colortbl;}'
      
        '\pard\rtlpar\qr\plain\rtlch\af0\afs24\ltrch\f0\fs24 \u1610?\u157' +
        '5?\u1583?\u1583?\u1575?\u1588?\u1578?\par'
      '}')
    TabOrder = 5
  end
  object dsd_Main: TDataSetDef
    JoinTables = <>
    Fields = <>
  end
end
