object ZfdForm1: TZfdForm
  Caption = 'برگه نقل و انتقال'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
