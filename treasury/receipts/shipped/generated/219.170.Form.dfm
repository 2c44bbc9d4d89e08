object ZfdForm1: TZfdForm
  Caption = 'مراکز عمليات مالي'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
