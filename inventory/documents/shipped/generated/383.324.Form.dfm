object ZfdForm1: TZfdForm
  Caption = 'برگه اصلاح بهاي وارده'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
