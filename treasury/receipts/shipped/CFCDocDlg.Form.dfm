object ZfdForm1: TZfdForm
  Caption = 'مدارك دريافت و پرداخت'
  ClientWidth = 660
  ClientHeight = 560
  XMLData = '<ZFD/>'
end
