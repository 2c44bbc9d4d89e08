object ZfdForm1: TZfdForm
  Caption = 'قوانين طرف حساب عمومي برگهها'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
