object ZfdForm1: TZfdForm
  Caption = 'مرکز عمليات مالي'
  ClientWidth = 520
  ClientHeight = 490
  XMLData = '<ZFD/>'
end
