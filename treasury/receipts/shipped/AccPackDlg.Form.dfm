object ZfdForm1: TZfdForm
  Caption = 'نهاد دريافت و پرداخت'
  ClientWidth = 520
  ClientHeight = 610
  XMLData = '<ZFD/>'
end
