object ZfdForm1: TZfdForm
  Caption = 'تراز نهادهاي دريافت و پرداخت'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
